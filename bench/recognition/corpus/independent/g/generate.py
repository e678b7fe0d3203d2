#!/usr/bin/python3
"""Author G: labelled captures of business addresses as users copy them from the screen.

Standard library only, fixed seed. Writes corpus.jsonl next to this script (atomically).
Run with --check to generate twice and compare the bytes (determinism self-check).
"""
import json
import os
import random
import re
import sys

SEED = 7000
K = 0
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get('KOLVARA_ORGANISATIONS', os.path.join(HERE, '../../../../../../shared/data/organisations.jsonl'))
PER_LAYOUT = 55

KEYS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1", "Ansprechpartner1",
        "Strasse", "plz", "Ort", "Land", "Telefon", "Fax", "Email", "Internet"]

NBSP = "\u00a0"

# ---------------------------------------------------------------- people (invented)
GIVEN_F = ["Anna", "Sabine", "Claudia", "Julia", "Katharina", "Monika", "Petra", "Stefanie", "Andrea", "Birgit",
           "Elisabeth", "Maria", "Christina", "Nicole", "Sandra", "Ursula", "Johanna", "Lena", "Theresa", "Barbara",
           "Susanne", "Martina", "Eva", "Verena", "Ingrid", "Heike", "Daniela", "Karin", "Silvia", "Miriam"]
GIVEN_M = ["Thomas", "Michael", "Andreas", "Stefan", "Markus", "Peter", "Klaus", "Wolfgang", "Jürgen", "Christian",
           "Martin", "Alexander", "Florian", "Johannes", "Matthias", "Bernd", "Franz", "Josef", "Lukas", "Tobias",
           "Uwe", "Georg", "Helmut", "Gerhard", "Jan", "Sebastian", "Dieter", "Rainer", "Manfred", "Philipp"]
SURNAMES = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
            "Koch", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger",
            "Hofmann", "Hartmann", "Lange", "Werner", "Krause", "Lehmann", "Köhler", "Gruber", "Huber", "Bauer",
            "Pichler", "Moser", "Steiner", "Mayer", "Hofer", "Leitner", "Berger", "Fuchs", "Eder", "Winkler",
            "Weiß", "Schwaiger", "Brunner", "Lang", "Haas", "Reiter", "Egger", "Baumgartner", "Auer", "Wimmer",
            "Schäfer", "Vogel", "Friedrich", "Keller", "Günther", "Frank", "Berg", "Kaiser", "Seidel", "Sommer"]
TITLES_D = ["Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dr.-Ing.", "Dipl.-Betriebsw.", "Dr. med."]
TITLES_A = ["Mag.", "DI", "Ing.", "Dr.", "Mag. Dr.", "Dipl.-Ing.", "MMag."]
COLLEAGUES = ["Jan", "Tom", "Lisa", "Sven", "Mia", "Kai", "Nina", "Paul", "Eva", "Ben", "Sarah", "Max"]

# ---------------------------------------------------------------- composed CH / FL firms (invented firms, real places)
EXTRA = [
    ("CH", "Alpenblick Treuhand AG", "Bahnhofstrasse 42", "8001", "Zürich", "+41 44 211 45 60", "+41 44 211 45 61", "info@alpenblick-treuhand.ch", "www.alpenblick-treuhand.ch"),
    ("CH", "Berner Druckwerk GmbH", "Schwarztorstrasse 7", "3007", "Bern", "+41 31 381 22 70", "", "kontakt@berner-druckwerk.ch", "https://berner-druckwerk.ch"),
    ("CH", "Hofer & Partner Architekten AG", "Postgasse 12", "3000", "Bern 9", "+41 31 312 08 15", "+41 31 312 08 16", "office@hofer-partner.ch", ""),
    ("CH", "Aare Vermessung GmbH", "Seftigenstrasse 240", "3084", "Wabern", "+41 31 961 40 10", "", "Info@aare-vermessung.ch", "www.aare-vermessung.ch"),
    ("CH", "Seeland Software GmbH", "Zentralstrasse 63", "2502", "Biel/Bienne", "+41 32 322 19 90", "", "hallo@seeland-software.ch", "seeland-software.ch"),
    ("CH", "Pilatus Reisen AG", "Pilatusstrasse 18", "6003", "Luzern", "+41 41 210 33 44", "+41 41 210 33 45", "reisen@pilatus-reisen.ch", "https://www.pilatus-reisen.ch/"),
    ("CH", "Zuger Vermögensberatung AG", "Baarerstrasse 21", "6300", "Zug", "+41 41 711 80 80", "", "mail@zvb-zug.ch", ""),
    ("CH", "Basler Laborbedarf AG", "Steinenvorstadt 2", "4051", "Basel", "+41 61 271 14 00", "+41 61 271 14 09", "bestellung@basler-labor.ch", "www.basler-labor.ch"),
    ("CH", "Ostschweizer Textil GmbH", "Rosenbergstrasse 31", "9000", "St. Gallen", "+41 71 222 57 30", "", "info@ostschweizer-textil.ch", ""),
    ("CH", "Winterthurer Kältetechnik GmbH", "Bahnhofstraße 12", "8400", "Winterthur", "+41 52 213 66 10", "", "service@wkt-kaelte.ch", "wkt-kaelte.ch"),
    ("CH", "Limmat Consulting GmbH", "Kasernenstrasse 11", "8021", "Zürich 1", "+41 44 241 90 00", "", "contact@limmat-consulting.ch", ""),
    ("CH", "Bundesnahe Prüfstelle Mess- und Eichwesen – Aussenstelle", "Lindenweg 50", "3003", "Bern-Wabern", "+41 58 387 01 11", "", "pruefstelle@messwesen-demo.ch", ""),
    ("FL", "Rheintal Logistik AG", "Industriestrasse 5", "9490", "Vaduz", "+423 232 11 22", "+423 232 11 23", "office@rheintal-logistik.li", "www.rheintal-logistik.li"),
    ("FL", "Schaaner Metallbau Anstalt", "Feldkircher Strasse 30", "9494", "Schaan", "+423 233 40 50", "", "info@metallbau-schaan.li", ""),
    ("FL", "Triesner Holzbau AG", "Landstrasse 110", "9495", "Triesen", "+423 392 18 18", "", "Holzbau@triesner.li", "https://triesner.li"),
]

BRANCHES = ["Sanitärinstallation", "Steuerberatung", "Softwareentwicklung", "Behörde", "Verein", "Versicherung",
            "Bildungseinrichtung", "Partei", "Onlinehandel", "Bank", "Elektroinstallation", "Unternehmensberatung",
            "Verlag", "Öffentliche Verwaltung", "Schule", "Krankenkasse", "Interessenvertretung", "Logistik"]
NAV = ["Startseite", "Über uns", "Leistungen", "Aktuelles", "Karriere", "Kontakt", "Service", "Presse", "Downloads"]


def load_rows():
    rows = []
    with open(DATA, encoding="utf-8") as fh:
        for i, line in enumerate(fh):
            if i % 3 != K:
                continue
            r = json.loads(line)
            s = r["street"]
            if (not re.search(r"\d", s) or "ostfach" in s or "," in s or not r["city"]
                    or "(" in r["city"] or not re.fullmatch(r"\d{4,5}", r["postcode"])
                    or (r["phone"] and not r["phone"].startswith(("+49", "+43")))):
                continue
            rows.append(r)
    return rows


class Rec:
    pass


def split_phone(num):
    bits = num.split()
    if len(bits) < 3 or not bits[0].startswith("+"):
        return None
    return bits[0][1:], bits[1], "".join(bits[2:])


def group(s, rng):
    if len(s) <= 4:
        return s
    mode = rng.random()
    if mode < 0.5:
        out, i = [], 0
        while i < len(s):
            n = 3 if len(s) - i == 3 else 2
            out.append(s[i:i + n]); i += n
        return " ".join(out)
    return s[:3] + " " + s[3:]


PHONE_STYLES = ["intl", "intl", "intl", "nat_space", "nat_space", "nat_slash", "nat_paren", "nat_dash", "intl0",
                "intl00", "intl_dash", "nat_group", "intl_group", "ext"]


def fmt_phone(num, style, rng):
    if not num:
        return ""
    sp = split_phone(num)
    if not sp:
        return num
    cc, area, rest = sp
    if cc in ("41", "423"):
        if style.startswith("nat") and cc == "41":
            return "0" + area + " " + num.split(" ", 2)[2]
        return num
    if style == "intl":
        return "+%s %s %s" % (cc, area, rest)
    if style == "intl0":
        return "+%s (0)%s %s" % (cc, area, rest)
    if style == "intl00":
        return "00%s %s %s" % (cc, area, rest)
    if style == "intl_dash":
        return "+%s-%s-%s" % (cc, area, rest)
    if style == "intl_group":
        return "+%s %s %s" % (cc, area, group(rest, rng))
    if style == "nat_space":
        return "0%s %s" % (area, rest)
    if style == "nat_slash":
        return "0%s/%s" % (area, rest)
    if style == "nat_paren":
        return "(0%s) %s" % (area, rest)
    if style == "nat_dash":
        return "0%s-%s" % (area, rest)
    if style == "nat_group":
        return "0%s %s" % (area, group(rest, rng))
    if style == "ext":
        if len(rest) >= 6:
            cut = len(rest) - rng.choice([1, 2, 3])
            return "0%s %s-%s" % (area, rest[:cut], rest[cut:])
        return "0%s %s" % (area, rest)
    return num


def fmt_web(web, rng):
    if not web:
        return ""
    w = web
    r = rng.random()
    if r < 0.35:
        w = re.sub(r"^https?://", "", w).rstrip("/")
    elif r < 0.5:
        w = re.sub(r"^https?://(www\.)?", "", w).rstrip("/")
    elif r < 0.6:
        w = w.rstrip("/")
    return w


def abbreviate_street(s, rng, p=0.2):
    if rng.random() < p:
        if s.endswith("straße") or "straße " in s:
            return s.replace("straße", "str.", 1)
        if "Straße " in s:
            return s.replace("Straße ", "Str. ", 1)
    return s


def mobile(rng):
    return rng.choice(["0151", "0160", "0171", "0176", "0172", "0152"]) + " " + "".join(
        str(rng.randrange(10)) for _ in range(rng.choice([7, 8])))


def mobile_at(rng):
    return rng.choice(["0664", "0676", "0699", "0650"]) + " " + "".join(str(rng.randrange(10)) for _ in range(7))


def make_rec(row, rng, contact_p=0.4, abbrev_p=0.15):
    r = Rec()
    if isinstance(row, tuple):
        land, r.company, r.street, r.plz, r.city, ph, fx, r.email, web = row
        r.land = land
    else:
        r.land = "D" if row["country"] == "DE" else "A"
        r.company, r.street, r.plz, r.city = row["company"], row["street"], row["postcode"], row["city"]
        ph, fx, r.email, web = row["phone"], row["fax"], row["email"], row["web"]
    r.style = rng.choice(PHONE_STYLES)
    r.phone = fmt_phone(ph, r.style, rng)
    r.fax = fmt_phone(fx, r.style, rng)
    r.web = fmt_web(web, rng)
    r.rawweb = web
    if r.email and rng.random() < 0.1:
        r.email = r.email[0].upper() + r.email[1:]
    r.street = abbreviate_street(r.street, rng, abbrev_p)
    r.bez2 = ""
    r.anrede = r.titel = r.given = r.surname = ""
    if rng.random() < contact_p:
        fem = rng.random() < 0.5
        r.anrede = "Frau" if fem else "Herr"
        r.given = rng.choice(GIVEN_F if fem else GIVEN_M)
        r.surname = rng.choice(SURNAMES)
        if rng.random() < 0.35:
            r.titel = rng.choice(TITLES_A if r.land == "A" else TITLES_D)
    r.mobile = ""
    return r


def person(r):
    return (r.given + " " + r.surname).strip()


def domain(r):
    if r.rawweb:
        d = re.sub(r"^https?://", "", r.rawweb).split("/")[0]
        return d
    if r.email:
        return "www." + r.email.split("@")[1].lower()
    return "www.example.org"


def plz_prefix(r, rng, p=0.2):
    if rng.random() >= p:
        return ""
    return {"D": rng.choice(["D-", "D-", "D - ", "DE-", "D "]),
            "A": rng.choice(["A-", "A-", "A - ", "AT-"]),
            "CH": rng.choice(["CH-", "CH-", "CH - "]),
            "FL": rng.choice(["FL-", "FL-", "LI-"])}[r.land]


def country_word(r, rng):
    return {"D": rng.choice(["Deutschland", "Germany", "Deutschland", "DE"]),
            "A": rng.choice(["Österreich", "Austria", "Österreich"]),
            "CH": rng.choice(["Schweiz", "Switzerland", "Schweiz"]),
            "FL": rng.choice(["Liechtenstein", "Fürstentum Liechtenstein"])}[r.land]


def anrede_word(r, rng, dative=False):
    """Salutation as printed before the name."""
    if r.anrede == "Herr" and dative:
        return "Herrn"
    return r.anrede


def full_person(r, rng, dative=False, with_title=True):
    bits = [anrede_word(r, rng, dative)]
    if r.titel and with_title:
        bits.append(r.titel)
    bits.append(person(r))
    return " ".join(p for p in bits if p)


def truth(r, street=None, **over):
    f = {
        "Firmenbez1": r.company, "FirmenBez2": r.bez2, "FirmenBez3": "",
        "Anrede_AP1": r.anrede, "Titel_AP1": r.titel, "Ansprechpartner1": person(r),
        "Strasse": r.street if street is None else street, "plz": r.plz, "Ort": r.city, "Land": r.land,
        "Telefon": r.phone or r.mobile, "Fax": r.fax, "Email": r.email, "Internet": r.web,
    }
    f.update(over)
    return {k: f[k] for k in KEYS}


def drop(r, rng, phone=0.15, fax=0.4, email=0.2, web=0.4):
    if rng.random() < phone:
        r.phone = ""
    if rng.random() < fax:
        r.fax = ""
    if rng.random() < email:
        r.email = ""
    if rng.random() < web:
        r.web = ""


def tel_label(rng):
    return rng.choice(["Tel.", "Tel.:", "Telefon:", "Telefon", "Tel:", "Fon:", "T", "T:", "Phone:", "☎", "📞", "Tel"])


def fax_label(rng):
    return rng.choice(["Fax", "Fax:", "Telefax:", "F", "F:", "Fax.:", "Telefax"])


def mail_label(rng):
    return rng.choice(["E-Mail:", "E-Mail", "Mail:", "E:", "eMail:", "Email:", "✉", "E-Mail-Adresse:"])


def web_label(rng):
    return rng.choice(["Web:", "Internet:", "www:", "W:", "Website:", "Homepage:", ""])


def eol(text, rng, p=0.3):
    if rng.random() < p:
        text = text.replace("\n", "\r\n")
    return text


def split_street(s):
    m = re.match(r"^(.*?[^\d\s])\s+(\d.*)$", s)
    if not m:
        return None
    return m.group(1), m.group(2)


def with_nbsp(s, rng, p=0.3):
    if rng.random() < p:
        return s.replace(" ", NBSP)
    return s


# ======================================================================== layouts

def L_searchhit(r, rng):
    drop(r, rng, phone=0.2, fax=0.6, email=0.45, web=0.5)
    dom = domain(r)
    short = r.company.split(",")[0].split(" – ")[0][:40]
    title = rng.choice([f"{short} – Kontakt", f"Impressum - {short}", f"{short} | Startseite",
                        f"Kontakt | {dom}", f"{short} in {r.city} - Adresse, Telefon, Öffnungszeiten",
                        f"Anfahrt & Kontakt – {short}", "Impressum", f"{dom} - Impressum"])
    crumb = rng.choice([f"{dom} › kontakt", f"https://{dom} › impressum", f"{dom}/impressum", f"https://{dom} › ...",
                        f"{dom} › ueber-uns › kontakt"])
    pp = plz_prefix(r, rng)
    date = rng.choice(["", "", "", "12.03.2024 — ", "vor 3 Tagen — ", "05.11.2023 · ", "Zuletzt aktualisiert: 2024 — "])
    ap = ""
    if r.given:
        ap = rng.choice([" Ansprechpartner: %s." % full_person(r, rng),
                         " Ihr Ansprechpartner: %s." % full_person(r, rng),
                         " Kontaktperson: %s," % full_person(r, rng)])
    t = rng.randrange(6)
    st = r.street
    if t == 0:
        s = f"{date}{r.company}, {st}, {pp}{r.plz} {r.city}."
        if r.phone: s += f" Tel. {r.phone}."
        if r.fax: s += f" Fax {r.fax}."
        s += ap
        if r.email: s += f" E-Mail: {r.email}"
        s += rng.choice([" ...", "", " …", " Jetzt Kontakt aufnehmen!"])
    elif t == 1:
        sep = rng.choice([" · ", " | ", " - ", " – "])
        bits = [rng.choice(["Kontakt", "Impressum", "Anschrift"]), r.company, st, f"{pp}{r.plz} {r.city}"]
        if r.phone: bits.append(f"Telefon: {r.phone}")
        if r.fax: bits.append(f"Fax: {r.fax}")
        if r.email: bits.append(f"E-Mail: {r.email}")
        s = date + sep.join(bits) + ap
    elif t == 2:
        s = f"{date}So erreichen Sie uns: {r.company}, {st} in {pp}{r.plz} {r.city}"
        if r.phone: s += f", Telefon {r.phone}"
        if r.email: s += f" oder per E-Mail an {r.email}"
        s += "." + ap + rng.choice([" Wir freuen uns auf Ihre Nachricht ...", "", " Öffnungszeiten: Mo–Fr ..."])
        r.fax = ""
    elif t == 3:
        lead = "Angaben gemäß § 5 TMG" if r.land == "D" else rng.choice(["Offenlegung gemäß § 25 MedienG", "Angaben gemäß § 5 ECG", "Impressum"])
        s = f"{date}{lead} {r.company} {st} {pp}{r.plz} {r.city}"
        if r.phone or r.fax or r.email:
            s += " Kontakt"
        if r.phone: s += f" Telefon: {r.phone}"
        if r.fax: s += f" Telefax: {r.fax}"
        if r.email: s += f" E-Mail: {r.email}"
        s += ap + rng.choice([" Registereintrag ...", " ...", " Umsatzsteuer-ID ..."])
    elif t == 4:
        title = r.company
        crumb = rng.choice(["Website   Route", "Website\tWegbeschreibung", "4,4 ★★★★☆ (58)"])
        s = f"Adresse: {st}, {pp}{r.plz} {r.city}"
        if r.phone: s += f"\nTelefon: {r.phone}"
        if r.given: s += f"\nAnsprechpartner: {full_person(r, rng)}"
        if rng.random() < 0.5:
            s += "\nÖffnungszeiten: " + rng.choice(["Geöffnet ⋅ Schließt um 17:00", "Geschlossen ⋅ Öffnet um 08:00 Mo"])
        r.fax = r.email = r.web = ""
    else:
        s = f"{date}{r.company} ✓ {st} ✓ {r.plz} {r.city}"
        if r.phone: s += f" ✓ Tel. {r.phone}"
        s += ap + " ➤ Öffnungszeiten, Bewertungen & Route planen ..."
        r.fax = r.email = ""
    lines = [title, crumb, s]
    if r.web and t != 4:
        lines.insert(1, r.web)
        crumb_idx = 2
        lines.pop(crumb_idx)
    if rng.random() < 0.3:
        lines = [rng.choice(["Ungefähr 1.230 Ergebnisse (0,41 Sekunden)", "Alle  Bilder  Maps  News  Mehr", "Anzeige"])] + lines
    if rng.random() < 0.25:
        lines.append(rng.choice(["Diese Seite übersetzen", "Ähnliche Seiten", "Weitere Ergebnisse von " + dom + " »"]))
    return "\n".join(lines), truth(r)


def L_footerline(r, rng):
    drop(r, rng, phone=0.15, fax=0.45, email=0.25, web=0.5)
    sep = rng.choice([" · ", " | ", " – ", " • ", ", ", "  |  ", " ‧ ", " / "])
    pp = plz_prefix(r, rng, 0.3)
    cty = rng.random() < 0.15
    bits = []
    lead = rng.choice(["", "", "© 2024 ", "© ", "Copyright 2023 ", ""])
    bits.append(lead + r.company)
    if r.given:
        bits.append(rng.choice(["z. Hd. ", "Ansprechpartner: ", "Kontakt: ", ""]) + full_person(r, rng))
    bits.append(r.street)
    pc = f"{pp}{r.plz} {with_nbsp(r.city, rng, 0.0)}"
    if rng.random() < 0.25:
        pc = pp + r.plz + NBSP + r.city
    bits.append(pc + ((" " + rng.choice(["(" + country_word(r, rng) + ")", ""])) if cty else ""))
    if cty and rng.random() < 0.5:
        bits.append(country_word(r, rng))
    if r.phone: bits.append((tel_label(rng) + " " + r.phone).strip())
    if r.fax: bits.append((fax_label(rng) + " " + r.fax).strip())
    if r.email: bits.append((rng.choice(["", "", "E-Mail: ", "Mail ", "✉ "]) + r.email).strip())
    if r.web: bits.append(r.web)
    line = sep.join(bits)
    if rng.random() < 0.3:
        # company on its own line, rest as one line
        line = bits[0] + "\n" + sep.join(bits[1:])
    out = [line]
    if rng.random() < 0.4:
        out.append(rng.choice(["Impressum | Datenschutz | AGB | Cookie-Einstellungen",
                               "Impressum · Datenschutzerklärung · Barrierefreiheit",
                               "Datenschutz   Impressum   Kontakt   Sitemap",
                               "Alle Rechte vorbehalten."]))
    if rng.random() < 0.2:
        out.insert(0, rng.choice(["Folgen Sie uns: Facebook  Instagram  LinkedIn", "Newsletter abonnieren", "↑ nach oben"]))
    return eol("\n".join(out), rng, 0.2), truth(r)


def L_newsprose(r, rng):
    drop(r, rng, phone=0.3, fax=0.8, email=0.4, web=0.6)
    c, st, pc = r.company, r.street, f"{r.plz} {r.city}"
    t = rng.randrange(7)
    if re.match(r"(Der|Die|Das|die|der) ", c) and t in (0, 4):
        t = 5
    pieces = []
    if t == 0:
        pieces.append(rng.choice(["Die Firma", "Das Unternehmen", "Die Organisation", "Die Einrichtung"]) +
                      f" {c} mit Sitz in der {st} in {pc} ist erreichbar unter")
        tail = []
        if r.phone: tail.append(f"der Telefonnummer {r.phone}")
        if r.email: tail.append(f"per E-Mail an {r.email}")
        if not tail:
            pieces[-1] = pieces[-1].replace(" ist erreichbar unter", " wurde 1998 gegründet.")
        else:
            pieces[-1] += " " + " sowie ".join(tail) + "."
    elif t == 1:
        pieces.append(f"Wer Fragen zum Thema hat, wendet sich an {c}, {st}, {pc}")
        if r.phone: pieces[-1] += f", Tel. {r.phone}"
        if r.fax: pieces[-1] += f", Fax {r.fax}"
        if r.email: pieces[-1] += f", oder schreibt an {r.email}"
        pieces[-1] += "."
    elif t == 2:
        pieces.append(rng.choice(["Veranstalter ist", "Träger der Maßnahme ist", "Herausgeber ist", "Auftraggeber ist"]) +
                      f" {c} ({st}, {pc}).")
        if r.phone or r.email:
            s = "Anmeldungen werden"
            if r.phone: s += f" telefonisch unter {r.phone}"
            if r.phone and r.email: s += " oder"
            if r.email: s += f" per Mail an {r.email}"
            pieces.append(s + " entgegengenommen.")
    elif t == 3:
        pieces.append(f"Anschrift des Veranstalters: {c}, {st}, {pp_text(r, rng)}{pc}.")
        if r.phone: pieces.append(f"Telefon: {r.phone}.")
        if r.email: pieces.append(f"E-Mail: {r.email}.")
    elif t == 4:
        pieces.append(f"Seit März befindet sich die Geschäftsstelle von {c} in der {st} in {pc}.")
        if r.phone: pieces.append(f"Die Telefonnummer {r.phone} bleibt unverändert.")
        if r.fax: pieces.append(f"Faxe bitte weiterhin an {r.fax}.")
        if r.email: pieces.append(f"Anfragen nimmt das Team unter {r.email} entgegen.")
    elif t == 5:
        pieces.append(f"{c}, {st}, {pc}")
        if r.phone: pieces[-1] += f", Telefon {r.phone}"
        if r.email: pieces[-1] += f", {r.email}"
        if r.web: pieces[-1] += f", {r.web}"
        pieces[-1] += "."
        pieces.insert(0, rng.choice(["Weitere Informationen:", "Kontakt für Rückfragen:", "Info:", "Bezugsquelle:"]))
        r.fax = ""
    else:
        pieces.append(f"Die Unterlagen können bis zum 30. Juni bei {c} ({st}, {pc}) angefordert werden")
        if r.email: pieces[-1] += f", per E-Mail unter {r.email}"
        if r.phone: pieces[-1] += f" oder telefonisch unter {r.phone}"
        pieces[-1] += "."
        r.fax = ""
    if t not in (1, 4):
        r.fax = ""
    if r.web and t != 5:
        pieces.append(rng.choice([f"Weitere Informationen gibt es im Internet unter {r.web}.", f"Mehr unter {r.web}.",
                                  f"Details: {r.web}"]))
    if r.given:
        fp = full_person(r, rng)
        apw = "Ansprechpartnerin" if r.anrede == "Frau" else "Ansprechpartner"
        pieces.insert(rng.choice([1, len(pieces)]), rng.choice([
            f"{apw} ist {fp}.", f"Rückfragen beantwortet {fp}.", f"{apw}: {fp}.", f"Zuständig ist {fp}."]))
    intro = rng.choice(["", "", "(red) ", "BERLIN. ", "Von unserer Redaktion\n", "Pressemitteilung\n\n",
                        "Die Nachfrage ist in diesem Jahr deutlich gestiegen. "])
    if intro.startswith("BERLIN"):
        intro = r.city.upper().split()[0] + ". "
    tail = rng.choice(["", "", " Die Teilnahme ist kostenlos.", "\n\nFoto: privat", " Parkplätze sind vorhanden."])
    return eol(intro + " ".join(pieces) + tail, rng, 0.1), truth(r)


def pp_text(r, rng):
    return plz_prefix(r, rng, 0.35)




def form_fields(r, rng):
    """Return list of (label, value) for a web form, and truth street."""
    en = rng.random() < 0.15
    items = []
    street_truth = r.street
    if r.given:
        if not en and rng.random() < 0.85:
            items.append(("Anrede", r.anrede))
        else:
            r.anrede = ""
        if r.titel:
            items.append(("Titel" if not en else "Title", r.titel))
        if rng.random() < 0.8:
            items.append(("Vorname" if not en else "First name", r.given))
            items.append(("Nachname" if not en else "Last name", r.surname))
        else:
            items.append(("Name" if not en else "Name", person(r)))
    comp_label = rng.choice(["Firma", "Unternehmen", "Firma / Organisation", "Organisation", "Institution", "Firmenname"]) if not en else rng.choice(["Company", "Organization"])
    items.insert(rng.choice([0, len(items)]), (comp_label, r.company))
    sp = split_street(r.street)
    if sp and rng.random() < 0.55:
        items.append(("Straße" if not en else "Street", sp[0]))
        items.append((rng.choice(["Nr.", "Hausnummer", "Hausnr.", "Nr"]) if not en else "No.", sp[1]))
        street_truth = sp[0] + " " + sp[1]
    else:
        items.append((rng.choice(["Straße", "Straße und Hausnummer", "Straße / Nr.", "Adresse", "Anschrift"]) if not en else "Street address", r.street))
    if rng.random() < 0.35 and not en:
        items.append(("PLZ, Ort" if rng.random() < 0.6 else "PLZ / Ort", f"{r.plz} {r.city}"))
    else:
        items.append(("PLZ" if not en else rng.choice(["ZIP", "Postal code"]), r.plz))
        items.append(("Ort" if not en else "City", r.city) if rng.random() < 0.7 or en else ("Stadt", r.city))
    if rng.random() < 0.5:
        items.append(("Land" if not en else "Country", country_word(r, rng)))
    if r.phone:
        items.append((rng.choice(["Telefon", "Telefonnummer", "Tel.", "Rufnummer"]) if not en else "Phone", r.phone))
    if r.mobile:
        items.append(("Mobil" if not en else "Mobile", r.mobile))
    if r.fax:
        items.append(("Fax" if not en else "Fax", r.fax))
    if r.email:
        items.append((rng.choice(["E-Mail", "E-Mail-Adresse", "Ihre E-Mail"]) if not en else "Email", r.email))
    if r.web:
        items.append(("Website" if not en else "Website", r.web))
    return items, street_truth, en


def form_noise_head(rng, en):
    if en:
        return rng.choice(["Contact us", "Get in touch", "Request a quote"])
    return rng.choice(["Kontaktformular", "Ihre Angaben", "Angebot anfordern", "Registrierung",
                       "Rückrufservice", "Lieferadresse", "Jetzt Termin vereinbaren", "Ihre Kontaktdaten"])


def form_noise_tail(rng, en):
    if en:
        return rng.choice(["Submit", "Send message", "* required", "I agree to the privacy policy.\nSubmit"])
    return rng.choice(["Absenden", "Nachricht senden", "Pflichtfelder sind mit * gekennzeichnet.\nAbsenden",
                       "Ich habe die Datenschutzerklärung gelesen und akzeptiert. *\nAbsenden   Zurücksetzen",
                       "Sicherheitsabfrage: Bitte lösen Sie 3 + 4 =\nAbsenden", "Weiter >", "Anfrage senden"])


def L_webform_colon(r, rng):
    drop(r, rng, phone=0.2, fax=0.7, email=0.1, web=0.7)
    if not r.given and rng.random() < 0.35:
        pass
    if rng.random() < 0.15 and not r.phone:
        r.mobile = mobile_at(rng) if r.land == "A" else mobile(rng)
    items, st, en = form_fields(r, rng)
    star = rng.random() < 0.4
    lines = [form_noise_head(rng, en)]
    if rng.random() < 0.3:
        lines.append("")
    req = {"Nachname", "Firma", "E-Mail", "PLZ", "Ort", "Last name", "Email", "Unternehmen"}
    for lab, val in items:
        l2 = lab + ("*" if star and lab in req else "")
        sep = rng.choice([": ", ": ", ":\t", ":  ", " : "])
        lines.append(f"{l2}{sep}{val}")
    if rng.random() < 0.4:
        lines.append(("Nachricht: " if not en else "Message: ") + rng.choice([
            "Bitte um Rückruf.", "Wir interessieren uns für Ihr Angebot.", "Bitte senden Sie uns Unterlagen zu.",
            "Please call back.", "Termin nächste Woche möglich?"]))
    lines.append(form_noise_tail(rng, en))
    t = truth(r, street=st)
    return eol("\n".join(lines), rng, 0.25), t


def L_webform_stacked(r, rng):
    drop(r, rng, phone=0.2, fax=0.7, email=0.1, web=0.7)
    if rng.random() < 0.15 and not r.phone:
        r.mobile = mobile_at(rng) if r.land == "A" else mobile(rng)
    items, st, en = form_fields(r, rng)
    mode = rng.choice(["next", "next", "tab", "nextblank", "mixed"])
    lines = [form_noise_head(rng, en), ""]
    for lab, val in items:
        m = mode if mode != "mixed" else rng.choice(["next", "tab"])
        star = " *" if rng.random() < 0.3 else ""
        if m == "tab":
            lines.append(f"{lab}{star}\t{val}")
        else:
            lines.append(lab + star)
            if rng.random() < 0.12:
                lines.append("Pflichtfeld")
            lines.append(val)
            if mode == "nextblank":
                lines.append("")
    lines.append(form_noise_tail(rng, en))
    return eol("\n".join(lines), rng, 0.3), truth(r, street=st)


HOURS = ["Mo–Fr: 08:00–17:00 Uhr", "Montag bis Donnerstag 8.00 – 16.30 Uhr\nFreitag 8.00 – 12.00 Uhr",
         "Mo - Do 07:30 - 16:00\nFr 07:30 - 13:00", "Öffnungszeiten\tMo.–Fr. 9–18 Uhr\tSa. 9–13 Uhr",
         "Parteienverkehr: Mo–Fr 8–12 Uhr", "Sprechzeiten nach Vereinbarung"]
COOKIE = ["Wir verwenden Cookies, um Ihnen ein optimales Webseiten-Erlebnis zu bieten.\nAlle akzeptieren   Einstellungen",
          "Diese Website nutzt Cookies. Alle akzeptieren\tNur notwendige\tEinstellungen",
          "Cookie-Hinweis: Mit der Nutzung stimmen Sie der Verwendung zu. OK"]
DEPTS = ["Abteilung Datenschutz", "Geschäftsstelle", "Kundenservice", "Zentrale Verwaltung", "Vertrieb Inland",
         "Rechtsabteilung", "Bürgerservice", "Sekretariat"]


def L_contactpage(r, rng):
    drop(r, rng, phone=0.1, fax=0.4, email=0.15, web=0.6)
    lines = []
    if rng.random() < 0.35:
        lines.append(rng.choice(COOKIE))
    if rng.random() < 0.5:
        lines.append(rng.choice(["   ".join(rng.sample(NAV, 5)), "\n".join(rng.sample(NAV, 4))]))
    lines.append(rng.choice(["Kontakt & Anfahrt", "Kontakt", "So finden Sie uns", "Anfahrt", "Standort",
                             "Ihr Weg zu uns", "KONTAKT"]))
    if rng.random() < 0.5:
        lines.append("")
    lines.append(r.company)
    if rng.random() < 0.2:
        r.bez2 = rng.choice(DEPTS)
        lines.append(r.bez2)
    if r.given:
        lines.append(rng.choice(["z. Hd. ", "Ansprechpartner: ", "", "Zu Händen ", "Attn. "]) + full_person(r, rng, dative=True))
    pp = plz_prefix(r, rng)
    if rng.random() < 0.25:
        lines.append(f"{r.street}, {pp}{r.plz} {r.city}")
    else:
        lines.append(r.street)
        lines.append(f"{pp}{r.plz} {r.city}")
    if rng.random() < 0.2:
        lines.append(country_word(r, rng))
    lines.append("")
    if r.phone and rng.random() < 0.2:
        r.mobile = mobile_at(rng) if r.land == "A" else mobile(rng)
    labset = rng.randrange(4)
    for kind, val in (("t", r.phone), ("m", r.mobile), ("f", r.fax), ("e", r.email), ("w", r.web)):
        if not val:
            continue
        if kind == "m":
            lines.append(rng.choice(["M ", "Mobil: ", "Mobil\t", "📱 "]) + val)
            continue
        if labset == 0:
            lab = {"t": "T", "f": "F", "e": "E", "w": "W"}[kind]
            lines.append(f"{lab} {val}")
        elif labset == 1:
            lab = {"t": "Telefon", "f": "Fax", "e": "E-Mail", "w": "Web"}[kind]
            lines.append(f"{lab}\n{val}")
        elif labset == 2:
            lab = {"t": tel_label(rng), "f": fax_label(rng), "e": mail_label(rng), "w": web_label(rng)}[kind]
            lines.append((f"{lab}\t{val}" if lab else val))
        else:
            lab = {"t": "📞", "f": "📠", "e": "✉️", "w": "🌐"}[kind]
            lines.append(f"{lab} {val}")
    if rng.random() < 0.6:
        lines.append("")
        lines.append(rng.choice(["Öffnungszeiten", "Geschäftszeiten", "Erreichbarkeit"]))
        lines.append(rng.choice(HOURS))
    if rng.random() < 0.6:
        lines.append("")
        lines.append(rng.choice(["Route planen", "Route planen →", "In Karte öffnen\tRoute planen",
                                 "Kartendaten ©2024   Nutzungsbedingungen   Fehler bei Google Maps melden",
                                 "Zum Aktivieren der Karte klicken Sie bitte hier.", "Anfahrt mit ÖPNV: Haltestelle Rathaus (Linie 3, 7)"]))
    return eol("\n".join(lines), rng, 0.3), truth(r)


CATS = ["Softwareunternehmen", "Versicherungsagentur", "Behörde", "Gemeinnützige Organisation", "Bank",
        "Verlag", "Schule", "Unternehmensberatung", "Regierungsbehörde", "Politische Partei", "Onlineshop",
        "Verband", "Kirche", "Krankenversicherung", "Einzelhandel"]


def L_mapcard(r, rng):
    drop(r, rng, phone=0.15, fax=1.0, email=1.0, web=0.3)
    r.anrede = r.titel = r.given = r.surname = ""
    lines = [r.company]
    rating = f"{rng.randint(30, 50) / 10:.1f}".replace(".", ",")
    n = rng.randint(3, 2400)
    lines.append(rng.choice([f"{rating} ★★★★☆ ({n})", f"{rating}\n★★★★★\n({n})", f"{rating} ({n} Rezensionen)",
                             f"{n} Google-Rezensionen", "Keine Rezensionen"]))
    lines.append(rng.choice(CATS) + rng.choice(["", " in " + r.city, " · 2,3 km"]))
    if rng.random() < 0.5:
        lines.append(rng.choice(["Route\tSpeichern\tIn der Nähe\tAn Smartphone senden\tTeilen",
                                 "Route  Speichern  Teilen", "Website   Route   Anrufen"]))
    ctry = ", " + country_word(r, rng) if rng.random() < 0.35 else ""
    pfx = rng.choice(["", "", "Adresse: ", "📍 ", "📍"])
    lines.append(f"{pfx}{r.street}, {r.plz} {r.city}{ctry}")
    if rng.random() < 0.6:
        lines.append(rng.choice(["Geöffnet ⋅ Schließt um 17:00", "Geschlossen ⋅ Öffnet Mo um 08:00",
                                 "Öffnungszeiten: Geöffnet ⋅ Schließt um 16:30 Uhr",
                                 "🕓 Geschlossen · Öffnet um 09:00"]))
    if r.web:
        lines.append(rng.choice(["", "🌐 ", "Website: "]) + r.web)
    if r.phone:
        lines.append(rng.choice(["", "📞 ", "Telefon: ", "Anrufen "]) + r.phone)
    if rng.random() < 0.4:
        lines.append(rng.choice(["Plus Code: " + rng.choice(["9F4MGC22+X5", "8FWR3GJP+Q2", "8FVC9G8F+6X"]) + " " + r.city,
                                 "Eigentümer dieses Unternehmens?", "Änderung vorschlagen",
                                 "Stoßzeiten\nDi  Normalerweise nicht zu voll"]))
    return "\n".join(lines), truth(r)


def L_chatmsg(r, rng):
    drop(r, rng, phone=0.4, fax=0.9, email=0.55, web=0.85)
    r.fax = ""
    if not r.phone and rng.random() < 0.3:
        r.mobile = mobile_at(rng) if r.land == "A" else mobile(rng)
    a, b = rng.sample(COLLEAGUES, 2)
    fmt = rng.randrange(4)
    hh, mm = rng.randint(7, 18), rng.randint(0, 59)

    def head(who, k):
        m2 = (mm + k) % 60
        if fmt == 0:
            return f"[{hh:02d}:{m2:02d}] {who}: "
        if fmt == 1:
            return f"[{hh:02d}:{m2:02d}, 14.3.2024] {who}: "
        if fmt == 2:
            return f"{who}  {hh:02d}:{m2:02d}\n"
        return f"{SURNAMES[COLLEAGUES.index(who) * 3 % len(SURNAMES)]}, {who}   {hh:02d}:{m2:02d}\n"
    emo = rng.choice(["", " 👍", " 🙏", " 😊", " 📦", " ✅"])
    msgs = [head(a, 0) + rng.choice(["Hast du die Adresse für die Lieferung?", "wohin soll das Paket nochmal?",
                                     "Kannst du mir die Anschrift schicken?", "Hi, brauche kurz die Adresse für die Rechnung"])]
    pp = plz_prefix(r, rng, 0.15)
    t = rng.randrange(3)
    ctc = ""
    if r.given:
        ctc = rng.choice([" z. Hd. ", " zu Händen ", ", Ansprechpartner ist ", " an "]) + full_person(r, rng, dative=True)
    if t == 0:
        body = f"Klar: {r.company}, {r.street}, {pp}{r.plz} {r.city}{ctc}"
        if r.phone: body += f", Tel {r.phone}"
        body += emo
    elif t == 1:
        body = rng.choice(["Hier:", "Bitte an:", "Adresse:", "Das ist die hier 👇"]) + "\n" + r.company + "\n"
        if r.given:
            body += rng.choice(["z. Hd. ", "z. Hd. ", "Attn. ", ""]) + full_person(r, rng, dative=True) + "\n"
        body += rng.choice(["📍 ", "", ""]) + r.street + "\n" + f"{pp}{r.plz} {r.city}"
        if r.phone: body += "\n" + rng.choice(["Tel. ", "📞 ", "Tel: ", ""]) + r.phone
        body += emo
    else:
        body = f"geht an {r.company} in der {r.street} ({r.plz} {r.city}){ctc}."
        if r.phone: body += f" Falls was ist, die Nummer ist {r.phone}"
        body += emo
    if r.mobile:
        body += rng.choice([f"\nHandy: {r.mobile}", f" – mobil erreichbar unter {r.mobile}", f"\n📱 {r.mobile}"])
    if r.email:
        body += rng.choice([f"\nMail: {r.email}", f" – Mail geht an {r.email}", f"\n{r.email}"])
    if r.web:
        body += f"\n{r.web}"
    msgs.append(head(b, 2) + body)
    if rng.random() < 0.6:
        msgs.append(head(a, 3) + rng.choice(["Danke! 🙌", "super, danke", "👍", "Perfekt, schick ich raus.", "ok"]))
    sep = "\n" if fmt in (0, 1) else "\n\n"
    return sep.join(msgs), truth(r)


def L_mailbody(r, rng):
    drop(r, rng, phone=0.3, fax=0.7, email=0.4, web=0.7)
    greet = rng.choice(["Hallo Tom,", "Hi,", "Guten Tag,", "Sehr geehrte Damen und Herren,", "Hallo zusammen,",
                        "Liebe Kolleginnen und Kollegen,", "Servus,", "Moin,"])
    intro = rng.choice(["anbei wie besprochen die neue Rechnungsanschrift:", "bitte schicken Sie die Unterlagen an folgende Adresse:",
                        "die Lieferadresse hat sich geändert, ab sofort bitte an:", "hier die Kontaktdaten, nach denen Sie gefragt hatten:",
                        "für die Bestellung nutzen Sie bitte diese Anschrift:"])
    pp = plz_prefix(r, rng)
    t = rng.randrange(3)
    lines = [greet, ""]
    if rng.random() < 0.3 and (not r.phone or rng.random() < 0.3):
        r.mobile = mobile_at(rng) if r.land == "A" else mobile(rng)
        if t != 0:
            t = 0
    if t == 0:
        lines.append(intro)
        lines.append("")
        lines.append(r.company)
        if r.given:
            zh = rng.choice(["z. Hd. ", "z.Hd. ", "zu Händen ", "Attn. ", "", "Herrn\n" if r.anrede == "Herr" else "Frau\n"])
            if zh.endswith("\n"):
                lines.append(zh.strip())
                lines.append(((r.titel + " ") if r.titel else "") + person(r))
            else:
                lines.append(zh + full_person(r, rng, dative=True))
        lines.append(r.street)
        lines.append(f"{pp}{r.plz} {r.city}")
        if rng.random() < 0.25:
            lines.append(country_word(r, rng).upper())
        extra = []
        if r.phone: extra.append(rng.choice(["Tel. ", "Telefon: ", "Tel.: "]) + r.phone)
        if r.mobile: extra.append(rng.choice(["Mobil: ", "Handy ", "Mobil "]) + r.mobile)
        if r.fax: extra.append(rng.choice(["Fax ", "Fax: "]) + r.fax)
        if r.email: extra.append(r.email)
        if r.web: extra.append(r.web)
        if extra:
            lines.append("")
            lines.extend(extra)
    else:
        s = rng.choice(["Die Ware geht diesmal direkt an", "Bitte stellen Sie die Rechnung auf", "Der Termin findet bei"])
        s += f" {r.company}, {r.street}, {pp}{r.plz} {r.city}"
        if s.startswith("Die Ware"):
            s += "."
        elif s.startswith("Bitte"):
            s += " aus."
        else:
            s += " statt."
        if r.given:
            s += f" Ansprechpartner{'in' if r.anrede == 'Frau' else ''} vor Ort ist {full_person(r, rng)}"
            s += f" (Tel. {r.phone})." if r.phone else "."
        elif r.phone:
            s += f" Telefonisch erreichen Sie die Zentrale unter {r.phone}."
        if r.email:
            s += f" Rückfragen gerne an {r.email}."
        if r.fax:
            s += f" Fax: {r.fax}."
        if r.web:
            s += f" ({r.web})"
        lines.append(s)
    lines.append("")
    lines.append(rng.choice(["Viele Grüße\nSabine", "Beste Grüße\nMarkus", "Danke und LG\nJulia",
                             "Mit freundlichen Grüßen\n\ni. A. Petra", "Gruß\nK.", "VG Tim"]))
    return eol("\n".join(lines), rng, 0.4), truth(r)


def table_columns(r, rng, en=False):
    """Return list of (header, value); street may be split."""
    cols = []
    st = r.street
    if rng.random() < 0.4:
        cols.append((rng.choice(["Kd.-Nr.", "Kundennummer", "ID", "Nr"]), str(rng.randint(10000, 99999))))
    cols.append((rng.choice(["Firma", "Name", "Firmenname", "Unternehmen", "Organisation"]), r.company))
    if r.given:
        if rng.random() < 0.5:
            cols.append(("Anrede", r.anrede))
            if r.titel or rng.random() < 0.3:
                cols.append(("Titel", r.titel))
            cols.append(("Vorname", r.given))
            cols.append(("Nachname", r.surname))
        else:
            cols.append(("Ansprechpartner", full_person(r, rng)))
    sp = split_street(r.street)
    if sp and rng.random() < 0.3:
        cols.append(("Straße", sp[0]))
        cols.append(("Hausnr.", sp[1]))
        st = sp[0] + " " + sp[1]
    else:
        cols.append((rng.choice(["Straße", "Strasse", "Adresse", "Anschrift"]), r.street))
    if rng.random() < 0.15:
        cols.append(("PLZ Ort", f"{r.plz} {r.city}"))
    else:
        cols.append(("PLZ", r.plz))
        cols.append(("Ort", r.city))
    if rng.random() < 0.4:
        cols.append(("Land", rng.choice([r.land, country_word(r, rng)])))
    if rng.random() < 0.25:
        cols.append(("Branche", rng.choice(BRANCHES)))
    cols.append(("Telefon", r.phone))
    if r.fax or rng.random() < 0.3:
        cols.append(("Fax", r.fax))
    cols.append(("E-Mail", r.email))
    if r.web or rng.random() < 0.3:
        cols.append(("Internet", r.web))
    if rng.random() < 0.25:
        cols.append((rng.choice(["Umsatz 2023", "Status", "Angelegt"]), rng.choice(["12.480,00", "aktiv", "03.02.2022", "1.005,50 €", ""])))
    return cols, st


def L_tsvrow(r, rng):
    drop(r, rng, phone=0.15, fax=0.5, email=0.2, web=0.5)
    cols, st = table_columns(r, rng)
    out = []
    if rng.random() < 0.5:
        out.append("\t".join(h for h, _ in cols))
    out.append("\t".join(v for _, v in cols))
    text = "\r\n".join(out) if rng.random() < 0.6 else "\n".join(out)
    if rng.random() < 0.5:
        text += "\r\n" if "\r\n" in text or rng.random() < 0.5 else "\n"
    return text, truth(r, street=st)


def csvq(v, rng, always):
    if '"' in v or ";" in v or always:
        return '"' + v.replace('"', '""') + '"'
    return v


def L_csvsemi(r, rng):
    drop(r, rng, phone=0.15, fax=0.5, email=0.2, web=0.5)
    cols, st = table_columns(r, rng)
    always = rng.random() < 0.35
    out = []
    if rng.random() < 0.55:
        out.append(";".join(csvq(h, rng, always) for h, _ in cols))
    out.append(";".join(csvq(v, rng, always) for _, v in cols))
    text = rng.choice(["\r\n", "\n"]).join(out)
    if rng.random() < 0.3:
        text += "\n"
    return text, truth(r, street=st)


def L_directory(r, rng):
    drop(r, rng, phone=0.1, fax=0.7, email=0.5, web=0.5)
    lines = []
    if rng.random() < 0.3:
        lines.append(rng.choice(["Anzeige", "Premium-Eintrag", "Top-Treffer"]))
    num = rng.random() < 0.5
    lines.append((f"{rng.randint(1, 24)}. " if num else "") + r.company)
    if rng.random() < 0.15:
        r.bez2 = rng.choice(DEPTS)
        lines.append(r.bez2)
    lines.append(rng.choice(BRANCHES) + rng.choice(["", ", " + rng.choice(BRANCHES)]))
    if rng.random() < 0.5:
        lines.append(rng.choice(["★★★★☆ 4,2 (17 Bewertungen)", "4,8 ★ · 9 Bewertungen", "Noch keine Bewertungen",
                                 "Bewertung abgeben"]))
    pp = plz_prefix(r, rng, 0.15)
    if rng.random() < 0.5:
        lines.append(f"{r.street}, {pp}{r.plz} {r.city}" + rng.choice(["", " (2,4 km)", " · 850 m"]))
    else:
        lines.append(r.street)
        lines.append(f"{pp}{r.plz} {r.city}" + rng.choice(["", "  1,2 km"]))
    if r.given:
        lines.append(rng.choice(["Ansprechpartner: ", "Kontakt: ", "Ihr Ansprechpartner\n"]) + full_person(r, rng))
    if rng.random() < 0.5:
        lines.append(rng.choice(["Jetzt geöffnet", "Geschlossen – öffnet morgen um 8:00 Uhr", "Öffnungszeiten anzeigen"]))
    tl = rng.choice(["", "Telefon\n", "Anrufen ", "Tel. ", "☎ "])
    if r.phone:
        lines.append(tl + r.phone)
    if r.fax:
        lines.append(rng.choice(["Fax\n", "Fax ", "Fax: "]) + r.fax)
    if r.email:
        lines.append(rng.choice(["E-Mail\n", "", "✉ "]) + r.email)
    if r.web:
        lines.append(rng.choice(["Website\n", "", "🌐 "]) + r.web)
    lines.append(rng.choice(["Route  Website  E-Mail  Mehr Details", "Mehr Infos »", "Route planen", "Merken   Teilen"]))
    if rng.random() < 0.3:
        lines.insert(0, rng.choice([f"{rng.choice(BRANCHES)} in {r.city} – 23 Treffer", "Sortieren nach: Relevanz"]))
    return eol("\n".join(lines), rng, 0.2), truth(r)


def L_imprint_run(r, rng):
    drop(r, rng, phone=0.1, fax=0.4, email=0.1, web=0.6)
    pp = plz_prefix(r, rng, 0.2)
    if r.land == "D":
        lead = rng.choice(["Impressum Angaben gemäß § 5 TMG:", "Angaben gemäß § 5 DDG", "Impressum", "Herausgeber:",
                           "Anbieter dieser Website:", "Verantwortlich im Sinne des § 18 MStV:"])
        reg = rng.choice([f"Registergericht: Amtsgericht {r.city} Registernummer: HRB {rng.randint(1000, 99999)}",
                          f"Handelsregister: HRB {rng.randint(1000, 99999)} B, Amtsgericht Charlottenburg",
                          f"Umsatzsteuer-Identifikationsnummer gemäß § 27 a UStG: DE{rng.randint(100000000, 999999999)}",
                          f"Vereinsregister: VR {rng.randint(100, 9999)}", ""])
        bank = rng.choice(["", f"Bankverbindung: IBAN DE{rng.randint(10, 99)} {rng.randint(1000, 9999)} {rng.randint(1000, 9999)} {rng.randint(1000, 9999)} {rng.randint(1000, 9999)} {rng.randint(10, 99)} BIC: COBADEFFXXX"])
    else:
        lead = rng.choice(["Offenlegung gemäß § 25 MedienG", "Impressum Medieninhaber und Herausgeber:",
                           "Informationen gemäß § 5 ECG:", "Medieninhaber:"])
        reg = rng.choice([f"Firmenbuchnummer: FN {rng.randint(10000, 999999)}{rng.choice('abdfghimp')} Firmenbuchgericht: Handelsgericht Wien",
                          f"UID: ATU{rng.randint(10000000, 99999999)}", f"ZVR-Zahl: {rng.randint(100000000, 999999999)}",
                          "Aufsichtsbehörde: Magistrat der Stadt Wien", ""])
        bank = rng.choice(["", f"IBAN: AT{rng.randint(10, 99)} {rng.randint(1000, 9999)} {rng.randint(1000, 9999)} {rng.randint(1000, 9999)} {rng.randint(1000, 9999)}, BIC: RLNWATWW"])
    sep = rng.choice([" ", " ", "\n", ", "])
    bits = [lead + rng.choice([" ", "\n"]) + r.company, r.street, f"{pp}{r.plz} {r.city}"]
    if rng.random() < 0.2:
        bits.append(country_word(r, rng))
    if r.given:
        bits.append(rng.choice(["Ansprechpartner:", "Kontaktperson:", "Ansprechpartnerin:" if r.anrede == "Frau" else "Ansprechpartner:"]) + " " + full_person(r, rng))
    kon = []
    if r.phone: kon.append(rng.choice(["Telefon:", "Tel.:", "T:", "Telefon"]) + " " + r.phone)
    if r.fax: kon.append(rng.choice(["Telefax:", "Fax:", "F:", "Fax"]) + " " + r.fax)
    if r.email: kon.append(rng.choice(["E-Mail:", "Email:", "E-Mail", "Mail:"]) + " " + r.email)
    if r.web: kon.append(rng.choice(["Internet:", "Web:", "Website:"]) + " " + r.web)
    if kon:
        bits.append(rng.choice(["Kontakt:", "Kontakt", ""]) + (" " if True else "") + " ".join(kon))
    text = sep.join(p.strip() for p in bits if p.strip())
    if reg:
        text += rng.choice([" ", "\n", " | "]) + reg
    if bank:
        text += rng.choice([" ", "\n"]) + bank
    if rng.random() < 0.3:
        text += rng.choice([" Streitschlichtung Die Europäische Kommission stellt eine Plattform zur Online-Streitbeilegung (OS) bereit: https://ec.europa.eu/consumers/odr/.",
                            "\nHaftung für Inhalte"])
    return eol(text, rng, 0.2), truth(r)


def wrap(text, width, rng):
    words = text.split(" ")
    lines, cur = [], ""
    for w in words:
        if cur and len(cur) + 1 + len(w) > width:
            lines.append(cur)
            cur = w
        else:
            cur = (cur + " " + w) if cur else w
    if cur:
        lines.append(cur)
    return "\n".join(lines)


def L_pdfwrap(r, rng):
    drop(r, rng, phone=0.3, fax=0.6, email=0.35, web=0.7)
    pp = plz_prefix(r, rng, 0.2)
    c = r.company
    t = rng.randrange(4)
    if t == 0:
        s = f"Die Bewerbungsunterlagen sind bis zum 15.09.2024 schriftlich an {c}, {r.street}, {pp}{r.plz} {r.city}"
        if r.given:
            s += f", z. Hd. {full_person(r, rng, dative=True)}"
        s += ", zu richten."
    elif t == 1:
        s = f"§ 1 Vertragspartner Vertragspartner ist {c}, {r.street}, {pp}{r.plz} {r.city} (nachfolgend „Anbieter“)."
    elif t == 2:
        s = f"Einsprüche gegen diesen Bescheid sind innerhalb von vier Wochen bei {c}, {r.street}, {pp}{r.plz} {r.city}, einzureichen."
    else:
        s = f"Verantwortliche Stelle im Sinne der Datenschutz-Grundverordnung ist: {c} {r.street} {pp}{r.plz} {r.city}"
    if r.given and t != 0:
        s += f" Ansprechpartner{'in' if r.anrede == 'Frau' else ''}: {full_person(r, rng)}."
    if r.phone:
        s += rng.choice([f" Telefon: {r.phone}", f" Tel. {r.phone}", f" Rückfragen unter {r.phone}."])
    if r.fax:
        s += rng.choice([f" Telefax: {r.fax}", f" Fax {r.fax}"])
    if r.email:
        s += rng.choice([f" E-Mail: {r.email}", f" oder elektronisch an {r.email}."])
    if r.web:
        s += f" Internet: {r.web}"
    width = rng.randint(45, 90)
    text = wrap(s, width, rng)
    if rng.random() < 0.4:
        text += rng.choice(["\nSeite 2 von 5", "\n- 3 -", "\n\n2"])
    if rng.random() < 0.3:
        text = rng.choice(["Stellenausschreibung\n", "Allgemeine Geschäftsbedingungen\n", "Rechtsbehelfsbelehrung\n", "Datenschutzhinweise\n"]) + text
    return eol(text, rng, 0.5), truth(r)


LAYOUTS = [
    ("searchhit", L_searchhit, 0.3),
    ("footerline", L_footerline, 0.25),
    ("newsprose", L_newsprose, 0.45),
    ("webform_colon", L_webform_colon, 0.65),
    ("webform_stacked", L_webform_stacked, 0.65),
    ("contactpage", L_contactpage, 0.4),
    ("mapcard", L_mapcard, 0.0),
    ("chatmsg", L_chatmsg, 0.45),
    ("mailbody", L_mailbody, 0.5),
    ("tsvrow", L_tsvrow, 0.55),
    ("csvsemi", L_csvsemi, 0.55),
    ("directory", L_directory, 0.3),
    ("imprint_run", L_imprint_run, 0.35),
    ("pdfwrap", L_pdfwrap, 0.45),
]

# ======================================================================== non-address texts

FOREIGN = [
    "Northbridge Analytics Ltd, 27 Old Gloucester Street, London WC1N 3AX, United Kingdom, +44 20 7946 0321",
    "Maison Lefèvre SARL\n14 Rue de Rivoli\n75004 Paris\nFrance\nTél. +33 1 42 76 40 40",
    "Studio Bianchi S.r.l., Via Torino 61, 20123 Milano (MI), Italia – tel. +39 02 7200 1122",
    "Van Dijk Techniek B.V.\nKeizersgracht 313\n1016 EE Amsterdam\nNederland",
    "Harbor Lane Inc.\n500 Market Street, Suite 300\nSan Francisco, CA 94105\nUSA\nPhone (415) 555-0142",
    "Nordic Pulp AB, Sveavägen 44, 111 34 Stockholm, Sverige",
    "Kowalski Sp. z o.o., ul. Marszałkowska 84/92, 00-514 Warszawa, Polska",
    "Hotel Ribera S.L. · Calle de Alcalá 21 · 28014 Madrid · España",
    "Jansen & Peeters BVBA\nMeir 48\n2000 Antwerpen\nBelgique/België",
    "Novák s.r.o., Václavské náměstí 19, 110 00 Praha 1, Česká republika",
    "Ristorante Da Gino, Piazza Navona 88, 00186 Roma, Tel. 06 6880 1234",
    "Brasserie du Port, 3 Quai des Belges, 13001 Marseille · 04 91 33 12 12",
    "Dunmore Consulting Ltd.\nAttn. Fiona Walsh\n12 Merrion Square\nDublin 2, D02 XY45\nIreland",
    "Szabó Kft., Andrássy út 60, 1062 Budapest, Magyarország",
    "Lindqvist Design ApS, Vesterbrogade 32, 1620 København V, Danmark",
]


def nonaddr_misc(rng, rows):
    kind = rng.randrange(10)
    if kind == 0:
        a, b = rng.sample(rows, 2)
        return (f"{a['city'].upper().split()[0]}. Die {a['company']} und die {b['company']} wollen künftig enger zusammenarbeiten. "
                f"Das teilten beide Seiten am Dienstag in {a['city']} mit. Details zu den finanziellen Bedingungen wurden nicht genannt; "
                f"die Kartellbehörden müssen noch zustimmen.")
    if kind == 1:
        return rng.choice(["Öffnungszeiten\nMontag\t08:00–18:00\nDienstag\t08:00–18:00\nMittwoch\t08:00–13:00\nDonnerstag\t08:00–20:00\nFreitag\t08:00–16:00\nSamstag\tGeschlossen\nSonntag\tGeschlossen",
                           "Mo–Fr 9–18 Uhr · Sa 10–14 Uhr · Feiertage geschlossen\nTelefonisch erreichbar: werktags 8–20 Uhr",
                           "Sprechzeiten:\r\nMo, Di, Do: 8.00 - 12.00 Uhr und 14.00 - 17.00 Uhr\r\nMi, Fr: 8.00 - 12.00 Uhr\r\n"])
    if kind == 2:
        return rng.choice(['def parse_row(line):\n    fields = line.rstrip("\\n").split("\\t")\n    return {"name": fields[0], "plz": fields[3]}\n',
                           '{\n  "orderId": 10457,\n  "status": "shipped",\n  "items": [ { "sku": "A-1020", "qty": 3 } ],\n  "total": 149.90\n}',
                           "SELECT firma, plz, ort FROM kunden WHERE land = 'D' AND plz LIKE '10%' ORDER BY ort;",
                           "<div class=\"address\">\n  <span class=\"street\"></span>\n  <span class=\"zip\"></span>\n</div>"])
    if kind == 3:
        a, b = rng.sample(COLLEAGUES, 2)
        return (f"[09:12] {a}: Meeting um 10 verschoben auf 10:30\n[09:13] {b}: ok 👍\n[09:15] {a}: "
                f"Raum 2.14, bring bitte den Laptop mit\n[09:15] {b}: mach ich")
    if kind == 4:
        return rng.choice(["Einkaufen: Milch, Brot, 6 Eier, Kaffee\nZahnarzt Di 14:30\nPaket bei Nachbarn abholen (Nr. 12)",
                           "Hallo Oma, wir kommen am Samstag gegen 15 Uhr. Kuchen bringen wir mit! Liebe Grüße, Lena",
                           "Wir feiern Annas 40.! Samstag, 8. Juni, ab 18 Uhr bei uns: Lindenweg 3, 35390 Gießen. Bitte bis 1.6. Bescheid geben – Tel. 0641 123456",
                           "Neue Adresse ab 1. Mai: Julia & Tim Berger, Am Wiesengrund 7, 4020 Linz. Besucht uns mal!"])
    if kind == 5:
        return rng.choice(["Rechnungsnummer: RE-2024-0815\nRechnungsdatum: 12.04.2024\nLeistungszeitraum: März 2024\nBetrag netto: 1.250,00 €\nUSt. 19 %: 237,50 €\nGesamt: 1.487,50 €",
                           "Artikel\tMenge\tEinzelpreis\tSumme\nDruckerpapier A4\t10\t4,99\t49,90\nToner schwarz\t2\t59,00\t118,00"])
    if kind == 6:
        return rng.choice(["Die Stadtwerke haben angekündigt, die Preise zum 1. Januar zu senken. Betroffen sind rund 120.000 Haushalte in der Region.",
                           "Laut Statistischem Bundesamt stieg die Zahl der Unternehmensgründungen 2023 um 3,4 Prozent. Besonders gefragt: Dienstleistungen rund um Software.",
                           "Im Wiener Bezirk Favoriten wird ab Montag die Favoritenstraße zwischen Reumannplatz und Keplerplatz saniert. Die Arbeiten dauern bis Ende Oktober."])
    if kind == 7:
        return rng.choice(["Sehr geehrte Damen und Herren,\n\nvielen Dank für Ihre Anfrage. Wir melden uns in Kürze bei Ihnen.\n\nMit freundlichen Grüßen\nIhr Serviceteam",
                           "Hi Tom,\n\nkurze Info: Das Angebot ist raus, Rückmeldung bis Freitag.\n\nVG\nSabine"])
    if kind == 8:
        return rng.choice(["IBAN: DE44 5001 0517 5407 3249 31\nBIC: INGDDEFFXXX\nVerwendungszweck: Kundennr. 48213",
                           "Sendungsnummer 00340434161234567890 – Zustellung voraussichtlich morgen zwischen 10:00 und 14:00 Uhr."])
    return rng.choice(["Startseite › Produkte › Zubehör › Kabel\n\nSortieren nach: Beliebtheit\n128 Artikel",
                       "Wir verwenden Cookies, um Ihnen ein optimales Webseiten-Erlebnis zu bieten.\nAlle akzeptieren   Einstellungen   Ablehnen"])


def nonaddr_multi(rng, rows):
    if rng.random() < 0.45:
        return rng.choice(FOREIGN)
    n = rng.randint(2, 4)
    picks = rng.sample(rows, n)
    style = rng.randrange(3)
    out = []
    for i, p in enumerate(picks, 1):
        if style == 0:
            out.append(f"{i}. {p['company']}\n{p['street']}\n{p['postcode']} {p['city']}")
        elif style == 1:
            out.append(f"{p['company']}\t{p['street']}\t{p['postcode']}\t{p['city']}\t{p['phone']}")
        else:
            out.append(f"{p['company']}, {p['street']}, {p['postcode']} {p['city']}")
    if style == 0:
        return rng.choice(["Unsere Standorte\n\n", "Teilnehmende Betriebe:\n", ""]) + "\n\n".join(out)
    if style == 1:
        return ("Firma\tStraße\tPLZ\tOrt\tTelefon\n" if rng.random() < 0.5 else "") + "\n".join(out)
    return rng.choice(["Weitere Anbieter in der Nähe: ", "Ähnliche Einträge: ", "Vergleichbare Stellen: "]) + "; ".join(out) + "."


# ======================================================================== build & check

def norm(s):
    return re.sub(r"[\s\u00a0]+", "", s).lower()


def check(obj):
    if not obj["address"]:
        assert all(v == "" for v in obj["fields"].values()), obj
        return
    t = norm(obj["text"])
    f = obj["fields"]
    for k, v in f.items():
        if not v or k in ("Land", "Anrede_AP1"):
            continue
        if k in ("Strasse", "Ansprechpartner1"):
            for part in v.split(" "):
                assert norm(part) in t, (obj["id"], k, v)
            continue
        assert norm(v) in t, (obj["id"], k, v, obj["text"])
    if f["Anrede_AP1"]:
        assert f["Anrede_AP1"].lower() in obj["text"].lower(), obj["id"]
    assert f["Land"] in ("D", "A", "CH", "FL")
    assert f["Firmenbez1"] and f["Strasse"] and f["plz"] and f["Ort"]


def build():
    rng = random.Random(SEED)
    rows = load_rows()
    order = rows[:]
    rng.shuffle(order)
    pool = [order, 0]

    def next_row():
        if rng.random() < 0.03:
            return rng.choice(EXTRA)
        row = pool[0][pool[1] % len(pool[0])]
        pool[1] += 1
        return row

    out = []
    for name, fn, cp in LAYOUTS:
        for _ in range(PER_LAYOUT):
            r = make_rec(next_row(), rng, contact_p=cp)
            text, fields = fn(r, rng)
            out.append({"layout": name, "address": True, "text": text, "fields": fields})
    for name, fn, n in (("noaddr_misc", nonaddr_misc, 32), ("noaddr_multi", nonaddr_multi, 28)):
        for _ in range(n):
            out.append({"layout": name, "address": False, "text": fn(rng, rows), "fields": {k: "" for k in KEYS}})
    lines = []
    for i, o in enumerate(out, 1):
        obj = {"id": i, "layout": o["layout"], "address": o["address"], "text": o["text"], "fields": o["fields"]}
        check(obj)
        lines.append(json.dumps(obj, ensure_ascii=False))
    return ("\n".join(lines) + "\n").encode("utf-8")


def main():
    data = build()
    if "--check" in sys.argv:
        assert build() == data, "not deterministic"
        print("deterministic: ok")
    path = os.path.join(HERE, "corpus.jsonl")
    tmp = path + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write(data)
    os.replace(tmp, path)
    ids = [json.loads(l)["id"] for l in data.decode("utf-8").splitlines()]
    assert ids == list(range(1, len(ids) + 1))
    print("wrote", len(ids), "captures to", path)


if __name__ == "__main__":
    main()
