#!/usr/bin/python3
"""Author I: address captures cut out of running text, rows and result lists.

Writes corpus.jsonl next to this script (atomically). Standard library only, seed 9000.
Self-checks: JSON round trip, unique ids, truth fields findable in the text, determinism.
"""
import json
import os
import random
import re
import sys

SEED = 9000
K = 0
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = "/work/shared/data/organisations.jsonl"
PER_LAYOUT = (50, 60)

KEYS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1", "Ansprechpartner1",
        "Strasse", "plz", "Ort", "Land", "Telefon", "Fax", "Email", "Internet"]

NBSP = "\u00a0"

# ---------------------------------------------------------------- people
GIVEN_M = ["Thomas", "Michael", "Andreas", "Stefan", "Markus", "Christian", "Martin", "Peter", "Wolfgang",
           "Jürgen", "Florian", "Lukas", "Tobias", "Johannes", "Matthias", "Alexander", "Georg", "Franz",
           "Bernhard", "Klaus", "Jan", "Felix", "Maximilian", "Sebastian", "Dominik", "Herbert"]
GIVEN_F = ["Anna", "Julia", "Sabine", "Claudia", "Petra", "Monika", "Katharina", "Sarah", "Lena", "Birgit",
           "Andrea", "Stefanie", "Christina", "Maria", "Elisabeth", "Johanna", "Nicole", "Susanne", "Laura",
           "Theresa", "Ursula", "Verena", "Barbara", "Karin", "Melanie", "Doris"]
SURNAMES = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
            "Hoffmann", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz",
            "Huber", "Gruber", "Pichler", "Steiner", "Moser", "Mayer", "Hofer", "Leitner", "Berger",
            "Fuchs", "Eder", "Lehner", "Haas", "Winkler", "Brandstätter", "Krüger", "Vogel", "Lorenz",
            "Zimmermann", "Hartmann", "Kaiser", "Lang", "Schmid", "Wimmer", "Aigner", "Reiter",
            "Baumgartner", "Egger", "Kühn", "Sommer", "Brunner", "Frank"]
TITLES_DE = ["Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dipl.-Kffr.", "Dr. med.", "Dr.-Ing."]
TITLES_AT = ["Mag.", "DI", "Ing.", "Dr.", "Mag. Dr.", "MMag.", "Dipl.-Ing."]
ROLES = ["Geschäftsführer", "Leiterin Einkauf", "Vertrieb", "Datenschutzbeauftragter", "Prokurist",
         "Assistenz der Geschäftsführung", "Teamleitung Buchhaltung", "Büroleitung", "Referent"]

# ---------------------------------------------------------------- CH / FL rows (invented firms, real places)
EXTRA = [
    ("CH", "Alpenblick Informatik AG", "Bahnhofstrasse 21", "8001", "Zürich", "+41 44 211 48 90", "+41 44 211 48 91", "info@alpenblick-it.ch", "www.alpenblick-it.ch"),
    ("CH", "Brunner Treuhand GmbH", "Marktgasse 12", "3011", "Bern", "+41 31 312 55 40", "", "kontakt@brunner-treuhand.ch", ""),
    ("CH", "Keller, Zogg & Partner Rechtsanwälte", "Spitalgasse 4", "3000", "Bern 7", "031 318 20 20", "031 318 20 21", "kanzlei@kzp-law.ch", "www.kzp-law.ch"),
    ("CH", "Rheinhafen Logistik AG", "Hafenstrasse 50", "4057", "Basel", "+41 61 639 70 00", "", "Dispo@rheinhafen-logistik.ch", "www.rheinhafen-logistik.ch"),
    ("CH", "Seeblick Hotelbetriebe AG", "Haldenstrasse 9", "6006", "Luzern", "+41 41 410 33 22", "+41 41 410 33 23", "reservation@seeblick-luzern.ch", "seeblick-luzern.ch"),
    ("CH", "Gallus Druck AG", "Rorschacher Straße 101", "9000", "St. Gallen", "+41 71 222 19 80", "", "auftrag@gallusdruck.ch", ""),
    ("CH", "Bundesamt für Musterprüfung", "Holzikofenweg 36", "3003", "Bern", "+41 58 462 11 11", "", "info@bamp.admin.ch", ""),
    ("CH", "Aare Ingenieure AG", "Seftigenstrasse 240", "3084", "Wabern", "+41 31 960 44 00", "", "info@aare-ing.ch", "www.aare-ing.ch"),
    ("CH", "Limmat Immobilien GmbH", "Postfach", "8021", "Zürich 1", "044 200 30 40", "", "mail@limmat-immo.ch", ""),
    ("CH", "Winterthurer Maschinenbau AG", "Zürcherstraße 14", "8400", "Winterthur", "+41 52 212 60 70", "+41 52 212 60 71", "", "www.wmb-ag.ch"),
    ("FL", "Hoop Bau Anstalt", "Landstrasse 114", "9490", "Vaduz", "+423 232 45 60", "+423 232 45 61", "office@hoop-bau.li", "www.hoop-bau.li"),
    ("FL", "Rheintal Treuhand AG", "Feldkircher Strasse 2", "9494", "Schaan", "+423 237 12 00", "", "info@rheintal-treuhand.li", ""),
    ("FL", "Malbun Sport & Freizeit Est.", "Äulestrasse 30", "9490", "Vaduz", "+423 262 77 10", "", "Hallo@malbun-sport.li", "malbun-sport.li"),
    ("FL", "Liechtensteinische Kunstgiesserei AG", "Industriestrasse 7", "9487", "Gamprin-Bendern", "+423 373 50 50", "", "", "www.lkg.li"),
]


def load_rows():
    rows = []
    with open(DATA, encoding="utf-8") as fh:
        for i, line in enumerate(fh):
            if i % 3 != K:
                continue
            r = json.loads(line)
            land = {"DE": "D", "AT": "A"}[r["country"]]
            if not re.search(r"\d", r["street"]) or "," in r["street"] or ";" in r["company"] or '"' in r["company"]:
                continue
            if land == "D" and not re.fullmatch(r"\d{5}", r["postcode"]):
                continue
            if land == "A" and not re.fullmatch(r"\d{4}", r["postcode"]):
                continue
            if r["phone"] and not r["phone"].startswith(("+49", "+43")):
                continue
            if "“" in r["company"] or "„" in r["company"]:
                continue
            rows.append(dict(land=land, name=r["company"].strip(), street=r["street"].strip(),
                             plz=r["postcode"], city=r["city"].strip(), phone=r["phone"], fax=r["fax"],
                             email=r["email"].strip(), web=r["web"].strip()))
    for land, name, street, plz, city, ph, fx, em, web in EXTRA:
        rows.append(dict(land=land, name=name, street=street, plz=plz, city=city, phone=ph, fax=fx,
                         email=em, web=web))
    return rows


# ---------------------------------------------------------------- formatting helpers
def fmt_phone(rng, raw, land):
    """Render a number the way people write it; returns the printed text."""
    if not raw:
        return ""
    m = re.match(r"^\+(\d+) (\d+) (.+)$", raw)
    if not m:
        return raw
    cc, area, rest = m.group(1), m.group(2), m.group(3).replace(" ", "")
    if land in ("CH", "FL"):
        return rng.choice([raw, raw.replace("+", "00", 1)]) if raw.startswith("+") else raw
    style = rng.randrange(10)
    if len(rest) > 6 and rng.random() < 0.3:
        rest = rest[:-2] + "-" + rest[-2:] if rng.random() < 0.5 else rest[:len(rest) - 3] + "-" + rest[-3:]
    if style == 0:
        return f"+{cc} {area} {rest}"
    if style == 1:
        return f"00{cc} {area} {rest}"
    if style == 2:
        return f"0{area} {rest}"
    if style == 3:
        return f"0{area}/{rest}"
    if style == 4:
        return f"(0{area}) {rest}"
    if style == 5:
        return f"+{cc}-{area}-{rest}"
    if style == 6:
        return f"+{cc} ({area}) {rest}"
    if style == 7:
        grouped = " ".join(rest[i:i + 2] for i in range(0, len(rest), 2)) if "-" not in rest else rest
        return f"0{area} {grouped}"
    if style == 8:
        return f"+{cc}{NBSP}{area}{NBSP}{rest}"
    return f"0{area} - {rest}"


def fmt_web(rng, web):
    if not web:
        return ""
    bare = re.sub(r"^https?://", "", web).rstrip("/")
    c = rng.randrange(5)
    if c == 0:
        return web
    if c in (1, 2):
        return "https://" + bare + "/"
    return bare


def fmt_email(rng, email):
    if email and rng.random() < 0.12:
        return email[0].upper() + email[1:]
    return email


PREFIX = {"D": ["D-", "D - ", "DE-", "D-"], "A": ["A-", "A - ", "AT-"], "CH": ["CH-", "CH - "], "FL": ["FL-", "FL - "]}


def fmt_plz(rng, o, p=0.15):
    if rng.random() < p:
        return rng.choice(PREFIX[o["land"]]) + o["plz"]
    return o["plz"]


def domain_of(o):
    if o["web"]:
        return re.sub(r"^https?://", "", o["web"]).split("/")[0]
    return ""


def make_contact(rng, o, force=None):
    """Returns a dict or None; about 40 % have one."""
    if force is False or (force is None and rng.random() > 0.55):
        return None
    female = rng.random() < 0.5
    given = rng.choice(GIVEN_F if female else GIVEN_M)
    sur = rng.choice(SURNAMES)
    title = ""
    if rng.random() < 0.35:
        title = rng.choice(TITLES_AT if o["land"] == "A" else TITLES_DE)
    return dict(anrede="Frau" if female else "Herr", title=title, given=given, sur=sur,
                name=f"{given} {sur}", female=female)


def contact_phrase(rng, c, with_anrede=True, dative=False):
    segs = []
    if with_anrede:
        segs.append("Herrn" if dative and not c["female"] else c["anrede"])
    if c["title"]:
        segs.append(c["title"])
    segs.append(c["name"])
    return " ".join(segs)


def art(word, n):
    """'die X' unless the name brings its own article."""
    return n if re.match(r"^(Der|Die|Das|Den) ", n) else f"{word} {n}"


def base_fields(o):
    f = {k: "" for k in KEYS}
    f["Land"] = o["land"]
    return f


def set_contact(f, c, anrede=True, title=True):
    if c:
        f["Anrede_AP1"] = c["anrede"] if anrede else ""
        f["Titel_AP1"] = c["title"] if title else ""
        f["Ansprechpartner1"] = c["name"]


def rdate(rng):
    months = ["Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."]
    return f"{rng.randint(1, 28)}.{rng.choice(months)} {rng.randint(2016, 2026)}".replace(".", ". ", 1)


def stars(rng):
    v = rng.randint(30, 50) / 10
    full = int(round(v))
    return v, "★" * full + "☆" * (5 - full), rng.randint(2, 480)


def dec(v):
    return f"{v:.1f}".replace(".", ",")


BRANCHES = ["Steuerberatung", "Sanitärinstallation", "Softwareentwicklung", "Versicherungen", "Behörde",
            "Rechtsanwälte", "Bank", "Onlinehandel", "Krankenkasse", "Schule", "Verlag", "Energieversorger",
            "Telekommunikation", "Verband", "Gemeindeamt", "Unternehmensberatung", "Elektroinstallation",
            "Autohaus", "Immobilien", "Reisebüro"]


# ---------------------------------------------------------------- layouts
def L_searchhit_classic(rng, o):
    """Big search engine: title, URL breadcrumb, date + snippet with the address in sentences."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    tpl = rng.choice(["{n} - Kontakt", "Impressum - {n}", "Kontakt | {n}", "{n}: Startseite",
                      "Anfahrt & Kontakt – {n}", "{n} | Impressum", "Über uns - {n}"])
    title = tpl.format(n=n)
    dom = domain_of(o)
    if dom:
        base = "https://" + dom
        url = base + rng.choice([" › kontakt", " › impressum", " › ueber-uns › standort", "", " › de › kontakt"])
        f["Internet"] = base  # the hit's own URL line is the firm's web address
    else:
        url = rng.choice(["https://www.stadtbranchen.example › ", "https://www.firmen-info.example › "]) + \
            re.sub(r"[^a-z0-9]+", "-", o["city"].lower()).strip("-")
    street, plz, city = o["street"], fmt_plz(rng, o), o["city"]
    f.update(Strasse=street, plz=o["plz"], Ort=city)
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.8 else ""
    fax = fmt_phone(rng, o["fax"], o["land"]) if rng.random() < 0.5 else ""
    em = fmt_email(rng, o["email"]) if rng.random() < 0.6 else ""
    c = make_contact(rng, o, force=None if rng.random() < 0.6 else False)
    v = rng.randrange(5)
    if v == 0:
        s = f"{n}, {street}, {plz} {city}."
        if tel:
            s += f" Tel. {tel}."
        if fax:
            s += f" Fax {fax}."
        if em:
            s += f" E-Mail: {em} …"
        else:
            s += " Jetzt Kontakt aufnehmen …"
    elif v == 1:
        s = f"Anschrift: {n} · {street} · {plz} {city}"
        if tel:
            s += f" · Telefon: {tel}"
        if fax:
            s += f" · Telefax: {fax}"
        if em:
            s += f" · E-Mail: {em}"
        s += " …"
    elif v == 2:
        s = f"So erreichen Sie uns. {n} {street} {plz} {city}"
        if tel:
            s += f" Telefon {tel}"
        if fax:
            s += f" Fax {fax}"
        if em:
            s += f" {em}"
        s += " ... Öffnungszeiten: Mo–Fr 8 ..."
    elif v == 3:
        s = f"{art('Die', n)} hat ihren Sitz in der {street} in {plz} {city}."
        if tel:
            s += f" Sie erreichen uns telefonisch unter {tel}"
            s += " oder per E-Mail an " + em + "." if em else "."
        elif em:
            s += f" Schreiben Sie uns an {em}."
        s += " Weitere Informationen …"
    else:
        s = f"… Angaben gemäß § 5 TMG: {n}, {street}, {plz} {city}"
        if c:
            s += f". Vertreten durch: {contact_phrase(rng, c, with_anrede=False)}"
            set_contact(f, c, anrede=False)
            c = None
        if tel:
            s += f". Kontakt: Telefon: {tel}"
        if em:
            s += f"; E-Mail: {em}"
        s += " …"
    if c and v != 4:
        if rng.random() < 0.5:
            s = s.rstrip(" ….") + f". Ansprechpartner: {contact_phrase(rng, c)} …"
            set_contact(f, c)
        else:
            s = s.rstrip(" ….") + f". Geschäftsführer: {contact_phrase(rng, c, with_anrede=False)} …"
            set_contact(f, c, anrede=False)
    f["Telefon"] = tel if tel and tel in s else ""
    f["Fax"] = fax if fax and fax in s else ""
    f["Email"] = em if em and em in s else ""
    date = rdate(rng) + rng.choice([" — ", " - ", " · "]) if rng.random() < 0.5 else ""
    lines = [title, url, date + s]
    if rng.random() < 0.3:
        lines.insert(0, rng.choice(["Web", "Alle", "Ergebnisse"]) if rng.random() < 0.3 else dom or n)
    if rng.random() < 0.3:
        lines.append(rng.choice(["Kontakt · Impressum · Karriere", "Ähnliche Fragen", "Weitere Ergebnisse von " + (dom or "dieser Website") + " »"]))
    return "\n".join(lines), f


def L_searchhit_alt(rng, o):
    """Other engines: domain/URL first, stars and review counts, ' | ' segs, cut-offs."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    dom = domain_of(o)
    lines = []
    if dom:
        web = fmt_web(rng, o["web"])
        lines.append(dom)
        lines.append("https://" + dom + rng.choice(["/kontakt", "/impressum", "/de/kontakt/", "/standorte"]))
    else:
        web = ""
        lines.append("www.firmen-auskunft.example › " + o["city"])
    lines.append(rng.choice([n, n + " in " + o["city"], n + " – " + o["city"], "Kontakt: " + n]))
    if rng.random() < 0.4:
        v, st, cnt = stars(rng)
        lines.append(rng.choice([f"{st} Bewertung: {dec(v)} · {cnt} Rezensionen",
                                 f"Bewertung: {dec(v)}/5 ({cnt})", f"{dec(v)} {st} ({cnt})"]))
    street, plz, city = o["street"], fmt_plz(rng, o), o["city"]
    f.update(Strasse=street, plz=o["plz"], Ort=city)
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.75 else ""
    em = fmt_email(rng, o["email"]) if rng.random() < 0.5 else ""
    sep = rng.choice([" | ", " · ", " – ", "; ", ", "])
    segs = [f"{street}{sep if sep != ', ' else ', '}{plz} {city}" if rng.random() < 0.5 else f"{street}, {plz} {city}"]
    if tel:
        segs.append(rng.choice(["Tel. ", "Tel.: ", "Telefon ", "☎ ", "T: "]) + tel)
    if em:
        segs.append(rng.choice(["E-Mail: ", "Mail ", "✉ ", ""]) + em)
    if web and rng.random() < 0.4:
        segs.append(web)
        f["Internet"] = web
    elif dom:
        f["Internet"] = dom  # the domain line above the hit
    c = make_contact(rng, o)
    if c:
        segs.append(rng.choice(["Ansprechpartner: ", "Kontakt: ", "Inhaber: "]) + contact_phrase(rng, c))
        set_contact(f, c)
    lead = rng.choice(["", "Adresse: ", f"{n}{sep}", "Unsere Adresse" + sep, rdate(rng) + " · "])
    snippet = lead + sep.join(segs)
    if rng.random() < 0.5:
        snippet += rng.choice([" …", "... Mehr anzeigen", " ... Jetzt geöffnet", " | Öffnungszeiten heute 09:00–17:00"])
    lines.append(snippet)
    f["Telefon"], f["Email"] = tel, em
    if rng.random() < 0.25:
        lines.append("Ähnliche Suchanfragen: " + o["city"] + " " + rng.choice(BRANCHES))
    return "\n".join(lines), f


def L_mailprose(rng, o):
    """Running prose in an e-mail: the address inside sentences, sender signature as noise."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    street, plz, city = o["street"], fmt_plz(rng, o, 0.1), o["city"]
    f.update(Strasse=street, plz=o["plz"], Ort=city)
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.7 else ""
    fax = fmt_phone(rng, o["fax"], o["land"]) if rng.random() < 0.3 else ""
    em = fmt_email(rng, o["email"]) if rng.random() < 0.5 else ""
    web = fmt_web(rng, o["web"]) if rng.random() < 0.3 else ""
    c = make_contact(rng, o)
    greet = rng.choice(["Hallo {g},", "Hi {g},", "Liebe {g},", "Servus {g},", "Guten Morgen zusammen,", "Hallo,"]).format(
        g=rng.choice(GIVEN_F + GIVEN_M))
    v = rng.randrange(5)
    if v == 0:
        body = f"wie besprochen hier die Adresse für die Rechnung: {n}, {street}, {plz} {city}."
    elif v == 1:
        body = f"der Termin findet bei {art('der', n)} statt. Sie finden sie in der {street} in {plz} {city}, der Eingang ist im Hinterhof."
    elif v == 2:
        body = f"ich habe gerade mit {n} telefoniert. Die Lieferung bitte an {street}, {plz} {city} schicken"
        body += " – nicht mehr an die alte Adresse!"
    elif v == 3:
        body = f"bitte die Unterlagen an folgende Anschrift senden: {n} ({street}, {plz} {city})."
    else:
        body = None
    extra = []
    if body is None:  # the address as a small block inside the mail, contact on its own line
        blk = [n]
        if c:
            blk.append(rng.choice(["z. Hd. ", "zu Händen ", "Attn. ", ""]) + contact_phrase(rng, c).replace("Herr ", rng.choice(["Herr ", "Herrn "]), 1))
            set_contact(f, c)
            c = None
        blk += [street, f"{plz} {city}"]
        body = rng.choice(["die Rechnung bitte an:", "hier die Lieferadresse:", "neue Anschrift ab 1.4.:"]) + "\n\n" + "\n".join(blk)
        if tel:
            body += "\n\n" + rng.choice(["Tel. ", "Telefon: ", "Fon "]) + tel
            tel_done = True
    if c:
        cp = contact_phrase(rng, c)
        extra.append(rng.choice([f"Ansprechpartner{'in' if c['female'] else ''} dort ist {cp}",
                                 f"Zu Händen {contact_phrase(rng, c, dative=True)}", f"Bitte nach {contact_phrase(rng, c, dative=True)} fragen"]))
        set_contact(f, c)
    if tel and tel not in body:
        extra.append(rng.choice([f"Telefon: {tel}", f"erreichbar unter {tel}", f"Tel. {tel}"]))
    if fax:
        extra.append(f"Fax {fax}")
    if em:
        extra.append(rng.choice([f"Mail an {em}", f"E-Mail: {em}", f"oder per Mail: {em}"]))
    if web:
        extra.append(f"Infos auf {web}")
        f["Internet"] = web
    if extra:
        body += ("\n\n" if "\n" in body else " ") + ", ".join(extra) + "."
    sender = rng.choice(GIVEN_M + GIVEN_F)
    close = rng.choice(["Viele Grüße", "LG", "Beste Grüße", "Danke dir und schöne Grüße", "Gruß", "Mit freundlichen Grüßen\ni. A."])
    f["Telefon"], f["Fax"], f["Email"] = tel, fax, em
    nl = "\r\n" if rng.random() < 0.3 else "\n"
    txt = nl.join([greet, "", body, "", close, sender])
    txt = txt.replace("\n", nl) if nl == "\r\n" else txt
    if rng.random() < 0.3:
        txt = f"Von: {sender} {rng.choice(SURNAMES)}{nl}Gesendet: {rdate(rng)}{nl}Betreff: Adresse{nl}{nl}" + txt
    return txt, f


def L_pressrelease(rng, o):
    """Press release: dateline, firm with address in brackets, press contact."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    street, plz, city = o["street"], o["plz"], o["city"]
    f.update(Strasse=street, plz=plz, Ort=city)
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.7 else ""
    em = fmt_email(rng, o["email"]) if rng.random() < 0.6 else ""
    web = fmt_web(rng, o["web"]) if rng.random() < 0.5 else ""
    topic = rng.choice(["stellt ihr neues Serviceangebot vor", "erweitert ihre Beratungszeiten",
                        "bezieht neue Räumlichkeiten", "feiert ihr Jubiläum mit einem Tag der offenen Tür",
                        "startet eine Informationskampagne", "meldet ein erfolgreiches Geschäftsjahr"])
    v = rng.randrange(3)
    if v == 0:
        p = f"{city}, {rdate(rng)} – {art('Die', n)} ({street}, {plz} {city}) {topic}."
    elif v == 1:
        p = f"{city.upper()} – {art('Die', n)} {topic}. Ab sofort ist sie unter der Adresse {street}, {plz} {city} zu finden."
    else:
        p = f"PRESSEMITTEILUNG\n\n{rdate(rng)}. {art('Die', n)}, {street} in {plz} {city}, {topic}."
    p += " " + rng.choice(["Interessierte sind herzlich eingeladen.", "Die Teilnahme ist kostenlos.",
                           "Anmeldungen werden ab sofort entgegengenommen.", ""])
    tail = []
    c = make_contact(rng, o)
    if c or tel or em:
        tail.append(rng.choice(["Pressekontakt:", "Kontakt für Medienanfragen:", "Weitere Informationen:"]))
        if c:
            tail.append(contact_phrase(rng, c, with_anrede=rng.random() < 0.5) + (", " + rng.choice(ROLES) if rng.random() < 0.4 else ""))
            set_contact(f, c, anrede=(c["anrede"] in tail[-1].split()))
        line = []
        if tel:
            line.append(rng.choice(["Tel. ", "Telefon: ", "T "]) + tel)
        if em:
            line.append(rng.choice(["E-Mail: ", "", "Mail: "]) + em)
        if line:
            tail.append(rng.choice([" | ", ", ", "\n"]).join(line))
    if web:
        tail.append(rng.choice(["Mehr unter ", "Web: ", ""]) + web)
        f["Internet"] = web
    f["Telefon"], f["Email"] = tel, em
    return p + ("\n\n" + "\n".join(tail) if tail else ""), f


def L_newsitem(rng, o):
    """Local news paragraph: one organisation's address within the article."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    street, plz, city = o["street"], o["plz"], o["city"]
    f.update(Strasse=street, plz=plz, Ort=city)
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.6 else ""
    em = fmt_email(rng, o["email"]) if rng.random() < 0.3 else ""
    headline = rng.choice(["Neue Öffnungszeiten ab Montag", "Umzug abgeschlossen", "Sprechtag im Rathaus",
                           "Service wird ausgebaut", "Infoabend für Bürgerinnen und Bürger"])
    v = rng.randrange(3)
    if v == 0:
        s = (f"Ab Montag gelten bei {art('der', n)} neue Öffnungszeiten. Die Anlaufstelle bleibt in der {street} "
             f"in {plz} {city}.")
    elif v == 1:
        s = (f"Nach mehrmonatigem Umbau ist {art('die', n)} wieder erreichbar – unter der Adresse {street}, "
             f"{plz} {city}.")
    else:
        s = f"Wer Fragen hat, wendet sich an {art('die', n)}, {street}, {plz} {city}."
    if tel:
        s += rng.choice([f" Termine gibt es unter Telefon {tel}", f" Anmeldung unter Tel. {tel}", f" (Tel. {tel})"])
        s += "." if not s.endswith(")") else "."
    if em:
        s += f" Anfragen per E-Mail an {em}."
    c = make_contact(rng, o, force=None if rng.random() < 0.7 else False)
    if c:
        s += f" „Wir freuen uns auf Ihren Besuch“, sagt {contact_phrase(rng, c, with_anrede=False)}."
        set_contact(f, c, anrede=False)
    f["Telefon"], f["Email"] = tel, em
    pre = rng.choice([f"{headline}\n\n", f"{city}. ", f"{headline}\n{rdate(rng)} | Lokales\n\n", ""])
    return pre + s + rng.choice(["", "\n\nFoto: privat", "\n\n(red)"]), f


def L_chat(rng, o):
    """Chat messages (messenger/Teams-like) with the address in a message and emoji."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    street, plz, city = o["street"], o["plz"], o["city"]
    f.update(Strasse=street, plz=plz, Ort=city)
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.5 else ""
    em = fmt_email(rng, o["email"]) if rng.random() < 0.25 else ""
    a, b = rng.sample(GIVEN_M + GIVEN_F, 2)
    h, m = rng.randint(7, 19), rng.randint(0, 59)
    style = rng.randrange(3)
    day = f"{rng.randint(1, 28)}.{rng.randint(1, 12)}.26"

    def head(who, mm):
        if style == 0:
            return f"[{h:02d}:{mm:02d}] {who}: "
        if style == 1:
            return f"[{day}, {h:02d}:{mm:02d}] {who}: "
        return f"{who} {h:02d}:{mm:02d}\n"
    emo = rng.choice(["", " 👍", " 📍", " 🙂", " 🚗", " ✅"])
    v = rng.randrange(3)
    if v == 0:
        msg = f"{n}, {street}, {plz} {city}{emo}"
    elif v == 1:
        msg = f"die Adresse ist {n} {street} {plz} {city}{emo}"
    else:
        msg = f"treffen uns bei {n} in der {street}, {plz} {city}{emo}"
    if tel:
        msg += rng.choice([f" Tel {tel}", f"\nTel.: {tel}", f" – Nummer: {tel}"])
    if em:
        msg += f" / {em}"
    c = make_contact(rng, o, force=None if rng.random() < 0.7 else False)
    if c:
        msg += rng.choice([f" frag nach {contact_phrase(rng, c, dative=True)}", f"\nAnsprechpartner: {contact_phrase(rng, c)}"])
        set_contact(f, c)
    f["Telefon"], f["Email"] = tel, em
    lines = []
    if rng.random() < 0.6:
        lines.append(head(b, m) + rng.choice(["wo war das nochmal?", "Schickst du mir die Adresse?", "Adresse?", "wohin genau morgen?"]))
    lines.append(head(a, min(59, m + 1)) + msg)
    if rng.random() < 0.4:
        lines.append(head(b, min(59, m + 2)) + rng.choice(["danke!", "👍", "super, merci", "ok passt"]))
    return "\n".join(lines), f


def L_forumpost(rng, o):
    """Forum post recommending one firm, with quote, user line and post number."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    street, plz, city = o["street"], fmt_plz(rng, o, 0.1), o["city"]
    f.update(Strasse=street, plz=o["plz"], Ort=city)
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.6 else ""
    web = fmt_web(rng, o["web"]) if rng.random() < 0.4 else ""
    user = rng.choice(["bastler_77", "KlausausK", "mia.s", "Grantler", "alpenfuchs", "nordlicht84", "Tante_Emma"])
    quoted = rng.choice(["kennt jemand einen guten Ansprechpartner in der Gegend?",
                         "Weiß jemand, wo man das abgeben kann?", "Hat jemand eine Adresse für mich?"])
    v = rng.randrange(3)
    if v == 0:
        body = f"Ich war bei {art('der', n)}, {street}, {plz} {city}. Kann ich nur empfehlen."
    elif v == 1:
        body = f"Probier's mal hier: {n} – {street} – {plz} {city}"
    else:
        body = f"Zuständig ist {art('die', n)} ({street} in {plz} {city}), dort bekommst du alle Formulare."
    if tel:
        body += rng.choice([f" Tel. {tel}", f" Telefonisch unter {tel}.", f"\nTelefon: {tel}"])
    if web:
        body += f" Infos auf {web}"
        f["Internet"] = web
    c = make_contact(rng, o, force=None if rng.random() < 0.6 else False)
    if c:
        body += f" Frag nach {contact_phrase(rng, c, dative=True)}, {('die' if c['female'] else 'der')} ist sehr hilfsbereit."
        set_contact(f, c)
    f["Telefon"] = tel
    lines = [f"Re: {rng.choice(['Suche', 'Frage zu', 'Erfahrungen mit'])} {rng.choice(BRANCHES)} in {o['city']}",
             f"Beitrag von {user} » {rdate(rng)}, {rng.randint(7, 23)}:{rng.randint(10, 59)}"]
    if rng.random() < 0.6:
        lines += [f"Zitat von {rng.choice(['dieter_w', 'Neuling2020', 'sonnenschein'])}:", quoted, ""]
    lines.append(body)
    if rng.random() < 0.5:
        lines += ["", rng.choice(["Gefällt mir (3)   Zitieren   Melden", "#4", "Nach oben", "Zitieren"])]
    return "\n".join(lines), f


# ------------------------------------------------ rows
COLS_ALL = ["nr", "cat", "name", "street", "plz", "city", "plzort", "phone", "fax", "email", "web", "contact"]
HEAD = {"nr": ["Nr.", "#", "Lfd. Nr."], "cat": ["Kategorie", "Branche", "Typ"], "name": ["Firma", "Name", "Organisation", "Unternehmen"],
        "street": ["Straße", "Strasse", "Adresse", "Anschrift"], "hnr": ["Nr", "Hausnr."], "plz": ["PLZ"], "city": ["Ort", "Stadt"],
        "plzort": ["PLZ Ort", "PLZ/Ort"], "phone": ["Telefon", "Tel.", "Phone"], "fax": ["Fax", "Telefax"],
        "email": ["E-Mail", "Email", "Mail"], "web": ["Web", "Homepage", "Internet"], "contact": ["Ansprechpartner", "Kontakt"],
        "anrede": ["Anrede"], "titel": ["Titel"], "vorname": ["Vorname"], "nachname": ["Nachname"], "land": ["Land"]}


def split_street(street):
    m = re.match(r"^(.*\D)\s+(\d[\w/\-.]*(?:\s*[a-zA-Z])?)$", street)
    if m:
        return m.group(1), m.group(2)
    return None


def row_cells(rng, o, delim):
    """Build columns and values for one table/CSV row; returns header, values, fields."""
    f = base_fields(o)
    f["Firmenbez1"] = o["name"]
    f.update(plz=o["plz"], Ort=o["city"], Strasse=o["street"])
    cols = []
    if rng.random() < 0.3:
        cols.append("nr")
    if rng.random() < 0.25:
        cols.append("cat")
    c = make_contact(rng, o)
    contact_cols = []
    if c:
        contact_cols = rng.choice([["contact"], ["anrede", "vorname", "nachname"], ["anrede", "titel", "vorname", "nachname"]])
    addr = rng.choice([["street", "plz", "city"], ["street", "plzort"], ["plz", "city", "street"]])
    if rng.random() < 0.25 and split_street(o["street"]) and "street" in addr:
        i = addr.index("street")
        addr = addr[:i] + ["street", "hnr"] + addr[i + 1:]
    rest = ["phone"] + (["fax"] if rng.random() < 0.4 else []) + ["email"] + (["web"] if rng.random() < 0.5 else [])
    if rng.random() < 0.3:
        rng.shuffle(rest)
    order = rng.randrange(3)
    if order == 0:
        cols += ["name"] + contact_cols + addr + rest
    elif order == 1:
        cols += contact_cols + ["name"] + addr + rest
    else:
        cols += ["name"] + addr + rest + contact_cols
    if rng.random() < 0.2:
        cols.insert(cols.index(addr[-1]) + 1, "land")
    vals = []
    ss = split_street(o["street"])
    for col in cols:
        if col == "nr":
            vals.append(str(rng.randint(1, 250)) + rng.choice(["", "."]))
        elif col == "cat":
            vals.append(rng.choice(BRANCHES))
        elif col == "name":
            vals.append(o["name"])
        elif col == "street":
            vals.append(ss[0] if "hnr" in cols else o["street"])
        elif col == "hnr":
            vals.append(ss[1])
        elif col == "plz":
            vals.append(o["plz"])
        elif col == "city":
            vals.append(o["city"])
        elif col == "plzort":
            vals.append(f"{o['plz']} {o['city']}")
        elif col == "land":
            vals.append(rng.choice({"D": ["DE", "Deutschland", "D"], "A": ["AT", "Österreich", "A"],
                                    "CH": ["CH", "Schweiz"], "FL": ["LI", "Liechtenstein"]}[o["land"]]))
        elif col == "phone":
            t = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.9 else ""
            f["Telefon"] = t
            vals.append(t)
        elif col == "fax":
            t = fmt_phone(rng, o["fax"], o["land"])
            f["Fax"] = t
            vals.append(t)
        elif col == "email":
            t = fmt_email(rng, o["email"]) if rng.random() < 0.9 else ""
            f["Email"] = t
            vals.append(t)
        elif col == "web":
            t = fmt_web(rng, o["web"])
            f["Internet"] = t
            vals.append(t)
        elif col == "contact":
            t = contact_phrase(rng, c, with_anrede=rng.random() < 0.6)
            set_contact(f, c, anrede=t.startswith(c["anrede"]))
            vals.append(t)
        elif col == "anrede":
            vals.append(rng.choice([c["anrede"], c["anrede"], "Herrn" if not c["female"] else "Frau"]))
        elif col == "titel":
            vals.append(c["title"])
        elif col == "vorname":
            vals.append(c["given"])
        elif col == "nachname":
            vals.append(c["sur"])
    if contact_cols and contact_cols != ["contact"]:
        set_contact(f, c, title="titel" in cols)
    if "hnr" in cols:
        f["Strasse"] = f"{ss[0]} {ss[1]}"
    header = [rng.choice(HEAD[col]) for col in cols]
    return header, vals, f, cols


def L_tsvrow(rng, o):
    """One row copied from a spreadsheet or web table: tab separated, header row sometimes above."""
    header, vals, f, cols = row_cells(rng, o, "\t")
    lines = []
    if rng.random() < 0.45:
        lines.append("\t".join(header))
    lines.append("\t".join(vals))
    nl = "\r\n" if rng.random() < 0.5 else "\n"
    return nl.join(lines) + (nl if rng.random() < 0.5 else ""), f


def q(rng, v, delim, always):
    if always or delim in v or (v and rng.random() < 0.1):
        return '"' + v.replace('"', '""') + '"'
    return v


def L_csvsemi(rng, o):
    """One semicolon-separated row (CSV export as Excel writes it), quoted cells, header sometimes."""
    header, vals, f, cols = row_cells(rng, o, ";")
    always = rng.random() < 0.3
    lines = []
    if rng.random() < 0.5:
        lines.append(";".join(q(rng, h, ";", always) for h in header))
    lines.append(";".join(q(rng, v, ";", always) for v in vals))
    nl = "\r\n" if rng.random() < 0.6 else "\n"
    return nl.join(lines), f


def L_csvcomma(rng, o):
    """One comma-separated row, quoting where a cell holds a comma (or everywhere)."""
    header, vals, f, cols = row_cells(rng, o, ",")
    always = rng.random() < 0.4
    lines = []
    if rng.random() < 0.5:
        lines.append(",".join(q(rng, h, ",", always) for h in header))
    lines.append(",".join(q(rng, v, ",", always) for v in vals))
    return "\n".join(lines), f


# ------------------------------------------------ directory entries
def L_dirhit(rng, o):
    """One entry copied from a business directory result list."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    lines = []
    if rng.random() < 0.4:
        lines.append(f"{rng.randint(1, 30)}.")
        if rng.random() < 0.5:
            lines[-1] += " " + n
            lines.append(None)
    if not lines or lines[-1] is not None:
        lines.append(n)
    else:
        lines.pop()
    if rng.random() < 0.8:
        lines.append(", ".join(rng.sample(BRANCHES, rng.randint(1, 2))))
    if rng.random() < 0.6:
        v, st, cnt = stars(rng)
        lines.append(rng.choice([f"{st} ({cnt})", f"{dec(v)} ({cnt} Bewertungen)", f"{st} {dec(v)} · {cnt} Bewertungen"]))
    street, plz, city = o["street"], fmt_plz(rng, o, 0.1), o["city"]
    f.update(Strasse=street, plz=o["plz"], Ort=city)
    addr = rng.choice([f"{street}, {plz} {city}", f"{street} · {plz} {city}", f"{street}\n{plz} {city}"])
    km = f"{rng.randint(0, 25)},{rng.randint(0, 9)} km"
    if rng.random() < 0.5:
        lines.append(addr + rng.choice([f"  {km}", f" ({km})", ""]))
    else:
        lines.append(addr)
        lines.append(km)
    if rng.random() < 0.5:
        lines.append(rng.choice(["Geöffnet – schließt um 18:00", "Geschlossen – öffnet morgen um 08:00", "Jetzt geöffnet", "Öffnungszeiten anzeigen"]))
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.8 else ""
    if tel:
        lines.append(rng.choice(["", "Tel. ", "☎ "]) + tel)
    f["Telefon"] = tel
    em = fmt_email(rng, o["email"]) if rng.random() < 0.3 else ""
    if em:
        lines.append(em)
        f["Email"] = em
    c = make_contact(rng, o, force=None if rng.random() < 0.6 else False)
    if c:
        wa = rng.random() < 0.5
        cl = rng.choice(["Inhaber: ", "Ansprechpartner: ", ""]) + contact_phrase(rng, c, with_anrede=wa)
        lines.insert(2 if len(lines) > 2 else 1, cl)
        set_contact(f, c, anrede=wa)
    web = fmt_web(rng, o["web"]) if rng.random() < 0.3 else ""
    if web:
        lines.append(web)
        f["Internet"] = web
    lines.append(rng.choice(["Anrufen   Website   Route", "Anrufen\tRoute\tMerken", "Route   Website   E-Mail", "Anrufen · Website · Route"]))
    if rng.random() < 0.3:
        lines.append("Mehr Details »")
    return "\n".join(lines), f


def L_placecard(rng, o):
    """A maps place card: name, rating, category, address one-line, opening, phone, action buttons."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    v, st, cnt = stars(rng)
    lines = [n]
    if rng.random() < 0.8:
        lines.append(rng.choice([f"{dec(v)} {st} ({cnt})", f"{dec(v)}\n{st}\n({cnt})", f"{dec(v)} ★ · {cnt} Rezensionen"]))
    lines.append(rng.choice(BRANCHES) + rng.choice(["", " · €€", " · Rollstuhlgerecht"]))
    if rng.random() < 0.5:
        lines.append("Route\tSpeichern\tIn der Nähe\tAn Smartphone senden\tTeilen")
    street, city = o["street"], o["city"]
    f.update(Strasse=street, plz=o["plz"], Ort=city)
    land = {"D": "Deutschland", "A": "Österreich", "CH": "Schweiz", "FL": "Liechtenstein"}[o["land"]]
    icon = rng.choice(["", "📍 ", " "])
    lines.append(icon + f"{street}, {o['plz']} {city}" + (f", {land}" if rng.random() < 0.3 else ""))
    if rng.random() < 0.6:
        lines.append(rng.choice(["🕒 ", ""]) + rng.choice(["Geöffnet ⋅ Schließt um 17:00", "Geschlossen ⋅ Öffnet Mo. um 08:00", "Schließt bald ⋅ 16:30"]))
    web = fmt_web(rng, o["web"]) if o["web"] and rng.random() < 0.7 else ""
    if web:
        web = re.sub(r"^https?://", "", web).rstrip("/")
        lines.append(rng.choice(["🌐 ", ""]) + web)
        f["Internet"] = web
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.85 else ""
    if tel:
        lines.append(rng.choice(["📞 ", "", "☎ "]) + tel)
        f["Telefon"] = tel
    if rng.random() < 0.4:
        lines.append(rng.choice(["Plus Code: " + rng.choice(["9F4MGCJ2+XV", "8FWR6H4G+2Q", "8FVC9G8F+6W"]), "Behauptest du, Inhaber zu sein?", "Änderung vorschlagen"]))
    if rng.random() < 0.4:
        lines.append(f"Rezensionen\n{dec(v)}\n{cnt} Rezensionen")
    return "\n".join(lines), f


def L_footerline(rng, o):
    """Website footer or letterhead line: all segs on one or two lines with separators."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    sep = rng.choice([" · ", " | ", " – ", " • ", "  |  ", ", ", " / "])
    street, plz, city = o["street"], fmt_plz(rng, o, 0.3), o["city"]
    f.update(Strasse=street, plz=o["plz"], Ort=city)
    segs = [(rng.choice(["© 2025 ", "©", "", "", "Copyright © 2024 "]) + n)]
    segs += [street, f"{plz} {city}"] if rng.random() < 0.7 else [f"{street}, {plz} {city}"]
    if rng.random() < 0.25:
        segs.append({"D": "Deutschland", "A": "Österreich", "CH": "Schweiz", "FL": "Liechtenstein"}[o["land"]])
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.8 else ""
    fax = fmt_phone(rng, o["fax"], o["land"]) if rng.random() < 0.5 else ""
    em = fmt_email(rng, o["email"]) if rng.random() < 0.6 else ""
    web = fmt_web(rng, o["web"]) if rng.random() < 0.4 else ""
    tl, fl = rng.choice([("Tel. ", "Fax "), ("T ", "F "), ("T: ", "F: "), ("Telefon ", "Telefax "), ("Tel.: ", "Fax: "), ("Phone ", "Fax ")])
    if tel:
        segs.append(tl + tel)
    if fax:
        segs.append(fl + fax)
    if em:
        segs.append(rng.choice(["", "E-Mail: ", "E ", "Mail: "]) + em)
    if web:
        segs.append(web)
    f.update(Telefon=tel, Fax=fax, Email=em, Internet=web)
    if rng.random() < 0.3:
        segs.append(rng.choice(["Impressum", "Datenschutz", "AGB"]))
    if rng.random() < 0.25:
        segs.append(rng.choice(["UID: ATU" + str(rng.randint(10000000, 99999999)), "USt-IdNr. DE" + str(rng.randint(100000000, 999999999)),
                                 "FN " + str(rng.randint(10000, 99999)) + "a", "HRB " + str(rng.randint(1000, 99999))]))
    if rng.random() < 0.3 and len(segs) > 4:
        k = rng.randint(2, len(segs) - 2)
        return sep.join(segs[:k]) + "\n" + sep.join(segs[k:]), f
    return sep.join(segs), f


def L_sentenceinline(rng, o):
    """Single sentences from web pages: 'Sie finden uns ...', directions, event notes, invoice remarks."""
    f = base_fields(o)
    n = o["name"]
    f["Firmenbez1"] = n
    street, plz, city = o["street"], fmt_plz(rng, o, 0.2), o["city"]
    f.update(Strasse=street, plz=o["plz"], Ort=city)
    tel = fmt_phone(rng, o["phone"], o["land"]) if rng.random() < 0.55 else ""
    em = fmt_email(rng, o["email"]) if rng.random() < 0.35 else ""
    v = rng.randrange(6)
    if v == 0:
        s = f"Sie finden {art('die', n)} in der {street}, {plz} {city}."
    elif v == 1:
        s = f"Veranstalter: {n}, {street}, {plz} {city}."
    elif v == 2:
        s = f"Bitte überweisen bzw. senden Sie Ihre Unterlagen an {art('die', n)}, {street}, {plz} {city}."
    elif v == 3:
        s = f"{n}. {street}. {plz} {city}."
    elif v == 4:
        s = f"Die Veranstaltung findet in den Räumen {art('der', n)} statt ({street}, {plz} {city})."
    else:
        s = f"Herausgeber: {n} – {street} – {plz} {city}"
    if tel:
        s += rng.choice([f" Tel. {tel}.", f" Telefon: {tel}.", f" Rückfragen unter {tel}.", f" Tel.:{NBSP}{tel}"])
    if em:
        s += rng.choice([f" E-Mail: {em}", f" Kontakt: {em}.", f" ({em})"])
    c = make_contact(rng, o, force=None if rng.random() < 0.5 else False)
    if c:
        s += rng.choice([f" Ansprechpartner: {contact_phrase(rng, c)}.", f" z. Hd. {contact_phrase(rng, c, dative=rng.random() < 0.6)}"])
        set_contact(f, c)
    f["Telefon"], f["Email"] = tel, em
    if rng.random() < 0.3:
        s = rng.choice(["Anfahrt\n", "So finden Sie uns\n\n", "Hinweis: ", "Veranstaltungsort\n"]) + s
    if rng.random() < 0.2:
        s += rng.choice(["\nRoute planen", "\nParkplätze sind vorhanden.", " Barrierefreier Zugang."])
    return s, f


# ------------------------------------------------ non-address texts
FOREIGN = [
    ("Maison Lefèvre SARL", "12 rue de la Paix", "75002 Paris", "France", "+33 1 42 60 00 00"),
    ("Bright Harbour Ltd", "221 Baker Street", "London NW1 6XE", "United Kingdom", "+44 20 7946 0000"),
    ("Studio Rossi S.r.l.", "Via Montenapoleone 8", "20121 Milano MI", "Italia", "+39 02 7600 0000"),
    ("Van Dijk Logistiek B.V.", "Keizersgracht 100", "1015 CV Amsterdam", "Nederland", "+31 20 555 0000"),
    ("Nordvik AB", "Drottninggatan 45", "111 21 Stockholm", "Sverige", "+46 8 555 000 00"),
    ("Pacific Trails Inc.", "500 Market St", "San Francisco, CA 94105", "USA", "+1 415 555 0100"),
    ("Kowalski Sp. z o.o.", "ul. Marszałkowska 10", "00-590 Warszawa", "Polska", "+48 22 555 00 00"),
    ("Novák s.r.o.", "Václavské náměstí 20", "110 00 Praha 1", "Česko", "+420 222 555 000"),
]


def N_noaddress(rng, rows):
    v = rng.randrange(9)
    o = rng.choice(rows)
    if v == 0:  # news paragraph without address
        return (f"{o['city']} – Die {o['name']} hat am Dienstag ihre Bilanz vorgestellt. "
                f"Wie {rng.choice(GIVEN_M + GIVEN_F)} {rng.choice(SURNAMES)} mitteilte, sei das Jahr "
                f"{rng.randint(2019, 2025)} von hoher Nachfrage geprägt gewesen. Details sollen im Herbst folgen.")
    if v == 1:  # several firms in a list
        sel = rng.sample(rows, rng.randint(2, 4))
        sep = rng.choice(["\n\n", "\n", "\n---\n"])
        return sep.join(f"{i + 1}. {r['name']}\n{r['street']}, {r['plz']} {r['city']}" if rng.random() < 0.5
                        else f"{r['name']}\t{r['street']}\t{r['plz']}\t{r['city']}" for i, r in enumerate(sel))
    if v == 2:  # opening hours
        return rng.choice(["Öffnungszeiten\nMo–Do\t08:00–16:00\nFr\t08:00–12:00\nSa, So\tgeschlossen",
                           "Montag\t9–18 Uhr\nDienstag\t9–18 Uhr\nMittwoch\tRuhetag\nDonnerstag\t9–20 Uhr\nFreitag\t9–18 Uhr\nSamstag\t9–13 Uhr",
                           "Parteienverkehr: Mo, Di, Do 7:30–12:00 Uhr, Mi 13:00–17:30 Uhr\nAn Feiertagen geschlossen."])
    if v == 3:  # code
        return rng.choice([
            'def parse_row(line):\n    cells = line.split("\\t")\n    return {"plz": cells[2], "ort": cells[3]}\n',
            'SELECT firma, strasse, plz, ort\nFROM kunden\nWHERE land = \'D\' AND plz LIKE \'8%\'\nORDER BY ort;',
            '{\n  "name": "Beispiel",\n  "version": "1.4.2",\n  "dependencies": {}\n}',
            "for i in range(10):\n    print(f\"Zeile {i}: Straße {i + 1}\")"])
    if v == 4:  # chat without address
        a, b = rng.sample(GIVEN_M + GIVEN_F, 2)
        return (f"[{rng.randint(8, 20)}:{rng.randint(10, 59)}] {a}: Kommst du heute noch ins Büro?\n"
                f"[{rng.randint(8, 20)}:{rng.randint(10, 59)}] {b}: ne, bin im Homeoffice 🏠 ruf mich einfach an\n"
                f"[{rng.randint(8, 20)}:{rng.randint(10, 59)}] {a}: ok 👍")
    if v == 5:  # private note
        g = rng.choice(GIVEN_F + GIVEN_M)
        return rng.choice([f"Einkaufen: Milch, Brot, 6 Eier, Kaffee\nGeburtstag {g} am 14. – Geschenk!",
                           f"Notiz: {g} wegen Grillfest am Samstag anrufen, Salat mitbringen.",
                           f"Zählerstand Strom 12.03.: 45.812 kWh\nWasser: 1.204 m³"])
    if v == 6:  # foreign address
        n, s, pc, country, tel = rng.choice(FOREIGN)
        return rng.choice([f"{n}\n{s}\n{pc}\n{country}\nTel. {tel}",
                           f"{n}, {s}, {pc}, {country} · {tel}",
                           f"Please send the samples to {n}, {s}, {pc}, {country}. Phone {tel}."])
    if v == 7:  # directions text without address
        return ("Anfahrt mit öffentlichen Verkehrsmitteln: Mit der Linie "
                f"{rng.randint(1, 40)} bis Haltestelle Rathaus, dann ca. {rng.randint(2, 9)} Minuten zu Fuß. "
                "Parkmöglichkeiten finden Sie im Parkhaus am Markt.")
    # price table / invoice lines without address
    return ("Pos.\tArtikel\tMenge\tPreis\n1\tDruckerpapier A4\t5\t24,95 €\n2\tToner schwarz\t1\t79,00 €\n"
            "Summe\t\t\t103,95 €")


def N_multifirm(rng, rows):
    """Text holding several organisations (no single address) or only partial data."""
    v = rng.randrange(4)
    sel = rng.sample(rows, 3)
    if v == 0:
        return "\n".join(f"{r['name']};{r['street']};{r['plz']};{r['city']}" for r in sel)
    if v == 1:
        return " ".join(f"Die {r['name']} sitzt in {r['city']}." for r in sel) + " Alle drei bieten Beratung an."
    if v == 2:
        return "\n".join(f"{i + 1}. {r['name']} – {r['city']} ({rng.randint(1, 30)},{rng.randint(0, 9)} km)" for i, r in enumerate(sel))
    return "Suchergebnisse für „" + rng.choice(BRANCHES) + "“\n" + "\n".join(
        f"{r['name']}\n{r['street']}, {r['plz']} {r['city']}\nAnrufen   Route" for r in sel)


LAYOUTS = [
    ("searchhit_classic", L_searchhit_classic),
    ("searchhit_alt", L_searchhit_alt),
    ("mailprose", L_mailprose),
    ("pressrelease", L_pressrelease),
    ("newsitem", L_newsitem),
    ("chatmsg", L_chat),
    ("forumpost", L_forumpost),
    ("sentence_inline", L_sentenceinline),
    ("footerline", L_footerline),
    ("tsvrow", L_tsvrow),
    ("csvsemi", L_csvsemi),
    ("csvcomma", L_csvcomma),
    ("dirhit", L_dirhit),
    ("placecard", L_placecard),
]


def squash(s):
    return re.sub(r"[\s\u00a0\u202f]+", "", s)


def check(rec):
    """Every non-empty truth field (except Land and joined ones) occurs in the text, blanks removed."""
    t = squash(rec["text"]).lower()
    bad = []
    for k, v in rec["fields"].items():
        if not v or k == "Land":
            continue
        if k == "Anrede_AP1" and v == "Herr" and "herrn" in t:
            continue
        if squash(v).lower() not in t:
            if k in ("Strasse", "Ansprechpartner1") and all(squash(p).lower() in t for p in v.split()):
                continue  # joined from separate cells
            bad.append((k, v))
    return bad


def build():
    rng = random.Random(SEED)
    rows = load_rows()
    records = []
    for lid, fn in LAYOUTS:
        count = rng.randint(*PER_LAYOUT)
        picks = rng.sample(rows, count)
        # make sure some CH/FL rows appear in most layouts
        extra = [r for r in rows if r["land"] in ("CH", "FL")]
        for _ in range(3):
            if rng.random() < 0.8:
                picks[rng.randrange(count)] = rng.choice(extra)
        for o in picks:
            text, fields = fn(rng, o)
            records.append(dict(layout=lid, address=True, text=text, fields=fields))
    for lid, fn, cnt in (("noaddress", N_noaddress, 36), ("multifirm", N_multifirm, 24)):
        for _ in range(cnt):
            records.append(dict(layout=lid, address=False, text=fn(rng, rows), fields={k: "" for k in KEYS}))
    out = []
    for i, r in enumerate(records, 1):
        out.append({"id": i, "layout": r["layout"], "address": r["address"], "text": r["text"],
                    "fields": {k: r["fields"][k] for k in KEYS}})
    return out


def serialise(recs):
    return "".join(json.dumps(r, ensure_ascii=False) + "\n" for r in recs)


def main():
    recs = build()
    data = serialise(recs)
    if serialise(build()) != data:
        sys.exit("not deterministic")
    problems = 0
    for r in recs:
        bad = check(r)
        if bad:
            problems += 1
            print("truth not in text:", r["id"], r["layout"], bad, file=sys.stderr)
    ids = [json.loads(l)["id"] for l in data.splitlines()]
    assert len(ids) == len(set(ids))
    if problems:
        sys.exit(f"{problems} records failed the self-check")
    path = os.path.join(HERE, "corpus.jsonl")
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as fh:
        fh.write(data)
    os.replace(tmp, path)
    from collections import Counter
    cnt = Counter(r["layout"] for r in recs)
    print(len(recs), "records;", ", ".join(f"{k} {v}" for k, v in cnt.items()))
    withc = sum(1 for r in recs if r["fields"]["Ansprechpartner1"])
    print("with contact:", withc, "of", sum(1 for r in recs if r["address"]))


if __name__ == "__main__":
    main()
