#!/usr/bin/python3
"""Labelled screen copies, author M: search results, place panels, directory
hits, review portals, employer boxes, profile tabs, developer and seller
information, manufacturer notes.

Run:  /usr/bin/python3 generate.py            writes corpus.jsonl beside this file
      /usr/bin/python3 generate.py --check    rebuilds in memory, compares bytes
Reads organisations.jsonl from KOLVARA_ORGANISATIONS or the shared data folder.
Standard library only; everything is driven by random.Random(13000).
"""
import json
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus.jsonl")
SEED = 13000
FIELDS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1",
          "Ansprechpartner1", "Strasse", "plz", "Ort", "Land", "Telefon", "Fax",
          "Email", "Internet"]
NB = "\u00a0"


def find_orgs():
    cands = []
    env = os.environ.get("KOLVARA_ORGANISATIONS")
    if env:
        cands.append(env)
    d = HERE
    for _ in range(8):
        cands.append(os.path.join(d, "shared", "data", "organisations.jsonl"))
        d = os.path.dirname(d)
    cands.append("/work/shared/data/organisations.jsonl")
    for c in cands:
        if os.path.isfile(c):
            return c
    sys.exit("organisations.jsonl nicht gefunden (KOLVARA_ORGANISATIONS setzen)")


def load_orgs():
    rows = []
    with open(find_orgs(), encoding="utf-8") as fh:
        for i, line in enumerate(fh):
            if i % 3 != 0:
                continue
            r = json.loads(line)
            r["land"] = "D" if r["country"] == "DE" else "A"
            rows.append(r)
    return rows


# Invented firms at real Swiss and Liechtenstein postcodes.
EXTRA = [
    ("Zürcher Treuhand Brunner AG", "Löwenstrasse 29", "8001", "Zürich", "CH", "+41 44 212 48 60", "+41 44 212 48 61", "info@brunner-treuhand.ch", "https://www.brunner-treuhand.ch"),
    ("Aare Velotechnik GmbH", "Monbijoustrasse 68", "3007", "Bern", "CH", "+41 31 371 22 05", "", "velo@aare-velotechnik.ch", "https://aare-velotechnik.ch"),
    ("Rheinhafen Logistik Basel AG", "Hochbergerstrasse 160", "4057", "Basel", "CH", "+41 61 639 11 70", "+41 61 639 11 79", "dispo@rheinhafen-logistik.ch", "https://www.rheinhafen-logistik.ch"),
    ("Pilatus Küchenbau AG", "Bireggstrasse 14", "6003", "Luzern", "CH", "+41 41 360 84 22", "", "kontakt@pilatus-kuechen.ch", "https://www.pilatus-kuechen.ch"),
    ("Gallus Druck & Medien GmbH", "Rorschacher Strasse 150", "9006", "St. Gallen", "CH", "+41 71 244 63 10", "+41 71 244 63 19", "auftrag@gallusdruck.ch", ""),
    ("Eulachtal Elektro AG", "Zürcherstrasse 41", "8400", "Winterthur", "CH", "+41 52 213 90 40", "", "service@eulachtal-elektro.ch", "https://eulachtal-elektro.ch"),
    ("Calanda Bergsport GmbH", "Poststrasse 22", "7000", "Chur", "CH", "+41 81 252 17 34", "", "laden@calanda-bergsport.ch", "https://www.calanda-bergsport.ch"),
    ("Zugersee Vermögensberatung AG", "Baarerstrasse 75", "6300", "Zug", "CH", "+41 41 729 50 50", "+41 41 729 50 51", "office@zugersee-vb.ch", "https://www.zugersee-vb.ch"),
    ("Alpenrhein Zahntechnik Anstalt", "Landstrasse 153", "9494", "Schaan", "FL", "+423 232 41 70", "", "labor@alpenrhein-zahn.li", "https://www.alpenrhein-zahn.li"),
    ("Vaduzer Buchhaltungsbüro Frick AG", "Städtle 36", "9490", "Vaduz", "FL", "+423 237 55 88", "+423 237 55 89", "frick@buchhaltung-vaduz.li", ""),
    ("Triesner Holzbau Est.", "Landstrasse 80", "9495", "Triesen", "FL", "+423 392 13 44", "", "holz@triesner-holzbau.li", "https://triesner-holzbau.li"),
    ("Rätikon Software AG", "Industriestrasse 2", "9487", "Gamprin-Bendern", "FL", "+423 373 60 00", "", "hello@raetikon-software.li", "https://www.raetikon-software.li"),
]


def extra_orgs():
    out = []
    for n, s, p, c, land, ph, fx, em, web in EXTRA:
        out.append({"company": n, "street": s, "postcode": p, "city": c, "land": land,
                    "country": land, "phone": ph, "fax": fx, "email": em, "web": web})
    return out


FIRST_M = ["Thomas", "Michael", "Stefan", "Andreas", "Markus", "Jürgen", "Florian", "Lukas",
           "Matthias", "Christian", "Tobias", "Jan", "Wolfgang", "Bernd", "Georg", "Niklas",
           "Rainer", "Dominik", "Patrick", "Johannes", "Reinhard", "Elias"]
FIRST_F = ["Sabine", "Claudia", "Julia", "Katrin", "Monika", "Anna", "Lena", "Petra",
           "Birgit", "Sandra", "Christina", "Melanie", "Nicole", "Verena", "Theresa", "Ute",
           "Sophie", "Barbara", "Elisabeth", "Martina", "Jasmin", "Heike"]
LAST = ["Müller", "Schneider", "Hofer", "Wagner", "Huber", "Becker", "Gruber", "Schulz",
        "Bauer", "Koch", "Richter", "Pichler", "Steiner", "Wolf", "Neumann", "Lehmann",
        "Krämer", "Moser", "Brandstätter", "Zimmermann", "Köhler", "Haas", "Eder", "Lang",
        "Winkler", "Schwarz", "Fuchs", "Vogel", "Weiß", "Kaiser", "Seidl", "Leitner",
        "Hartmann", "Böhm", "Mayr", "Franke", "Ortner", "Graf", "Kühn", "Wimmer"]
TITLES_D = ["Dr.", "Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm."]
TITLES_A = ["Mag.", "Mag.", "Dr.", "DI", "Ing.", "Mag. Dr."]


def person(rng, land, title_p=0.25):
    female = rng.random() < 0.5
    first = rng.choice(FIRST_F if female else FIRST_M)
    last = rng.choice(LAST)
    title = ""
    if rng.random() < title_p:
        title = rng.choice(TITLES_A if land == "A" else TITLES_D)
    return {"anrede": "Frau" if female else "Herr", "title": title, "first": first, "last": last,
            "name": first + " " + last}


def host_of(org):
    web = org["web"]
    if web:
        m = re.match(r"(https?://)?([^/]+)", web)
        return m.group(2)
    em = org["email"]
    if em and "@" in em:
        dom = em.split("@")[1]
        if dom.count(".") == 1:
            return "www." + dom
        return dom
    slug = re.sub(r"[^a-z0-9]+", "-", org["company"].lower().replace("ä", "ae").replace("ö", "oe").replace("ü", "ue").replace("ß", "ss")).strip("-")
    slug = "-".join(slug.split("-")[:3])
    return "www." + slug + (".at" if org["land"] == "A" else ".de")


def scheme_of(org):
    if org["web"].startswith("http://"):
        return "http://"
    return "https://"


def fmt_phone(rng, num, style=None):
    """A number from the data (+CC area rest) as it might be printed."""
    if not num:
        return ""
    parts = num.split(" ")
    if len(parts) < 3 or not num.startswith("+"):
        return num
    cc, area, rest = parts[0], parts[1], " ".join(parts[2:])
    if cc in ("+41", "+423"):
        s = style if style is not None else rng.choice(["intl", "intl", "nat", "intl"])
        if s == "nat" and cc == "+41":
            return "0" + area + " " + rest
        return num
    restj = rest.replace(" ", "")
    if style is None:
        style = rng.choice(["intl", "intl", "nat", "slash", "slash_sp", "paren0", "dash", "natparen", "grouped"])
    if style == "intl":
        return num
    if style == "nat":
        return "0" + area + " " + restj
    if style == "slash":
        return "0" + area + "/" + restj
    if style == "slash_sp":
        return "0" + area + " / " + restj
    if style == "paren0":
        return cc + " (0)" + area + " " + restj
    if style == "dash":
        return cc + "-" + area + "-" + restj
    if style == "natparen":
        return "(0" + area + ") " + restj
    if style == "grouped":
        g = []
        r = restj
        while len(r) > 3:
            g.append(r[:2])
            r = r[2:]
        g.append(r)
        return "0" + area + " " + " ".join(g)
    return num


def pick_phone_style(rng):
    return rng.choice(["intl", "intl", "nat", "slash", "slash_sp", "paren0", "dash", "natparen", "grouped"])


def web_display(rng, org, kinds=("full", "www", "bare")):
    host = host_of(org)
    k = rng.choice(kinds)
    if k == "full":
        return scheme_of(org) + host
    if k == "www":
        return host if host.startswith("www.") else host
    return host[4:] if host.startswith("www.") else host


def land_name(land):
    return {"D": "Deutschland", "A": "Österreich", "CH": "Schweiz", "FL": "Liechtenstein"}[land]


def plz_ort(rng, org, prefix_p=0.1):
    sep = NB if rng.random() < 0.12 else " "
    pre = ""
    if rng.random() < prefix_p:
        pre = {"D": "D-", "A": "A-", "CH": "CH-", "FL": "FL-"}[org["land"]]
    return pre + org["postcode"] + sep + org["city"]


def blank_fields():
    return {k: "" for k in FIELDS}


def base_fields(org):
    f = blank_fields()
    f["Firmenbez1"] = org["company"]
    f["Strasse"] = org["street"]
    f["plz"] = org["postcode"]
    f["Ort"] = org["city"]
    f["Land"] = org["land"]
    return f


def set_person(f, p, with_anrede=True, with_title=True):
    f["Anrede_AP1"] = p["anrede"] if with_anrede else ""
    f["Titel_AP1"] = p["title"] if with_title else ""
    f["Ansprechpartner1"] = p["name"]


def cut(rng, s, n):
    if len(s) <= n:
        return s
    return s[:n].rstrip() + rng.choice([" …", "…", " ..."])


def wrap(rng, text, width):
    """Break a long line where a narrow pane would, like copied snippets do."""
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


def months(rng):
    return rng.choice(["Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."])


def date_str(rng):
    return "%d. %s %d" % (rng.randint(1, 28), months(rng), rng.randint(2019, 2025))


def rating(rng):
    r = rng.randint(28, 50) / 10
    n = rng.randint(3, 1800)
    return ("%.1f" % r).replace(".", ","), n


def stars(r):
    full = int(float(r.replace(",", ".")) + 0.5)
    return "★" * full + "☆" * (5 - full)


CATEGORY_HINTS = [
    (("kirchengemeinde", "pfarr", "diözese", "kirche"), ["Kirche", "Kirchengemeinde", "Pfarramt"]),
    (("schule", "gymnasium", "hak", "htl"), ["Schule", "Berufsschule", "Bildungseinrichtung"]),
    (("universität", "hochschule", "fachhochschule", "akademie"), ["Universität", "Hochschule", "Bildungseinrichtung"]),
    (("volkshochschule",), ["Volkshochschule", "Erwachsenenbildung"]),
    (("sparkasse", "bank", "volksbank", "raiffeisen"), ["Bank", "Sparkasse", "Geldautomat"]),
    (("versicherung", "assicur", "allianz"), ["Versicherung", "Versicherungsagentur"]),
    (("polizei", "kreispolizeibehörde"), ["Polizei", "Polizeidienststelle"]),
    (("bezirkshauptmannschaft", "magistrat", "bezirksamt", "bundesamt", "ministerium", "landesregierung",
      "landrat", "stadt ", "gemeinde", "behörde", "bundesanstalt", "amt "), ["Behörde", "Regierungsbehörde", "Verwaltung"]),
    (("partei", "fpö", "spö", "övp", "grüne", "neos", "freiheitliche"), ["Politische Partei", "Parteibüro"]),
    (("kammer",), ["Kammer", "Interessenvertretung"]),
    (("klinik", "krankenhaus", "spital", "gesundheit"), ["Krankenhaus", "Klinik"]),
    (("verlag", "media", "medien", "zeitung"), ["Verlag", "Medienunternehmen"]),
    (("verkehr", "bahn", "bus", "logistik", "airline", "lufthansa"), ["Verkehrsunternehmen", "Logistikunternehmen"]),
    (("software", "digital", "it ", "data", "tech", "online"), ["Softwareunternehmen", "IT-Dienstleister"]),
    (("energie", "stadtwerke", "strom"), ["Energieversorger", "Stadtwerke"]),
    (("treuhand", "buchhaltung", "vermögen", "beratung"), ["Unternehmensberatung", "Steuerberatung"]),
    (("verein", "e.v.", "verband", "bund "), ["Verein", "Gemeinnützige Organisation"]),
    (("markt", "handel", "shop", "versand"), ["Einzelhandel", "Onlinehändler"]),
]


def category(rng, org):
    n = org["company"].lower() + " "
    for keys, cats in CATEGORY_HINTS:
        if any(k in n for k in keys):
            return rng.choice(cats)
    return rng.choice(["Unternehmen", "Firma", "Dienstleistungsunternehmen", "Unternehmensberatung",
                       "Onlinehändler", "Hersteller", "Organisation"])


SNIPPET_TAILS = ["Vertretungsberechtigt: Geschäftsführung.", "Registergericht: Amtsgericht",
                 "Umsatzsteuer-ID gemäß § 27a UStG", "Inhaltlich verantwortlich gemäß",
                 "Haftung für Inhalte. Die Inhalte unserer Seiten", "Firmenbuchnummer",
                 "Aufsichtsbehörde:", "Datenschutzbeauftragter"]

OTHER_RESULTS = [
    ("Impressum – Wikipedia", "https://de.wikipedia.org › wiki › Impressum",
     "Ein Impressum ist eine gesetzlich vorgeschriebene Herkunftsangabe in Publikationen …"),
    ("Impressumspflicht: Was muss rein? | IHK", "https://www.ihk.de › recht › impressum",
     "Welche Angaben gehören ins Impressum einer Website? Name, Anschrift, Vertretungsberechtigte …"),
    ("Firmenauskunft – kostenlos Firmen suchen", "https://www.firmen-register-suche.de",
     "Über 5 Mio. Firmen mit Adresse, Telefonnummer und Bewertungen. Jetzt kostenlos …"),
    ("Öffnungszeiten und Filialen in Ihrer Nähe", "https://www.oeffnungszeitenbuch.de",
     "Alle Filialen mit aktuellen Öffnungszeiten, Telefonnummer und Anfahrt …"),
    ("Stellenangebote – Jobs in der Region", "https://www.stepstone.de › jobs",
     "12.430 Jobs gefunden. Finden Sie jetzt Ihren Traumjob in der Region …"),
    ("Kununu: Erfahrungen von Mitarbeitern", "https://www.kununu.com",
     "Arbeitgeber-Bewertungen von Mitarbeitern und Bewerbern. Gehalt, Kultur …"),
    ("Routenplaner – Strecke berechnen", "https://www.routenplaner-24.de",
     "Route planen mit Verkehrsinfos, Blitzern und Tankstellen entlang der Strecke …"),
]


def serp_header(rng, org, path):
    host = host_of(org)
    sch = scheme_of(org)
    crumbs = " › ".join(path)
    site = host.replace("www.", "").split(".")[0].capitalize()
    return sch + host, site, (sch + host + (" › " + crumbs if crumbs else ""))


# ---------------------------------------------------------------- layouts

def l_serp_imprint(rng, org):
    """Search engine hit for an imprint page; snippet carries the address."""
    f = base_fields(org)
    url, site, crumb = serp_header(rng, org, rng.choice([["impressum"], ["de", "impressum"], ["kontakt"], ["ueber-uns", "impressum"], ["legal", "imprint"]]))
    f["Internet"] = url
    lines = []
    if rng.random() < 0.5:
        lines += [site, crumb]
        lines.append(rng.choice(["Impressum", "Impressum - " + org["company"], "Kontakt & Impressum | " + site, "Impressum – " + site]))
    else:
        lines.append(rng.choice(["Impressum | " + site, "Impressum - " + site, "Kontakt - " + site]))
        lines.append(crumb)
    if rng.random() < 0.15:
        r, n = rating(rng)
        lines.append("%s Bewertung: %s · %d Rezensionen" % (stars(r), r, n))
    parts = []
    if rng.random() < 0.4:
        parts.append(date_str(rng) + " —")
    parts.append(rng.choice(["Impressum.", "Angaben gemäß § 5 TMG.", "Anbieter:", "Medieninhaber:" if org["land"] == "A" else "Diensteanbieter:", "Herausgeber:"]))
    parts.append(org["company"])
    parts.append(org["street"] + ("," if rng.random() < 0.5 else ""))
    parts.append(plz_ort(rng, org) + ("." if rng.random() < 0.4 else ""))
    if org["phone"] and rng.random() < 0.6:
        ph = fmt_phone(rng, org["phone"])
        f["Telefon"] = ph
        parts.append(rng.choice(["Telefon:", "Tel.:", "Tel"]) + " " + ph)
    if org["email"] and rng.random() < 0.45:
        f["Email"] = org["email"]
        parts.append(rng.choice(["E-Mail:", "Mail:", "E-Mail"]) + " " + org["email"])
    parts.append(cut(rng, rng.choice(SNIPPET_TAILS) + " " + rng.choice(["HRB 12345", "Nr. 1234", "…", "der Seite"]), 30))
    snippet = " ".join(parts)
    if rng.random() < 0.5:
        snippet = wrap(rng, snippet, rng.choice([70, 90, 110]))
    lines.append(snippet)
    if rng.random() < 0.25:
        lines.append(rng.choice(["Fehlt: ", "Es fehlt: "]) + rng.choice(["öffnungszeiten", "filiale", "karriere"]) + " | Muss Folgendes enthalten: " + rng.choice(["öffnungszeiten", "filiale", "karriere"]))
    return "\n".join(lines), f


def l_serp_sitelinks(rng, org):
    """First hit with sitelinks and a 'Kontakt' sitelink showing the address."""
    f = base_fields(org)
    url, site, crumb = serp_header(rng, org, [])
    f["Internet"] = url
    L = []
    if rng.random() < 0.3:
        L.append("Gesponsert" if rng.random() < 0.3 else "Ergebnisse")
    L.append(org["company"] + rng.choice(["", " - Startseite", " | Offizielle Website", " – Home"]))
    L.append(crumb)
    L.append(cut(rng, rng.choice(["Willkommen bei ", "Herzlich willkommen – ", "Offizielle Seite von "]) + org["company"] + ". " + rng.choice(["Informieren Sie sich über unser Angebot, Service und Kontaktmöglichkeiten.", "Hier finden Sie Neuigkeiten, Termine und Ansprechpartner.", "Alles rund um Leistungen, Karriere und Presse."]), rng.randint(60, 130)))
    links = [("Kontakt", None), ("Über uns", "Erfahren Sie mehr über unsere Geschichte …"),
             ("Karriere", "Aktuelle Stellenangebote und Ausbildung …"), ("Impressum", None),
             ("Datenschutz", "Informationen zum Datenschutz gemäß DSGVO …"), ("Presse", "Pressemitteilungen …")]
    rng.shuffle(links)
    links = links[:rng.randint(3, 5)]
    if not any(n in ("Kontakt", "Impressum") for n, _ in links):
        links[0] = ("Kontakt", None)
    used = False
    for n, d in links:
        L.append(n)
        if d is None and not used:
            used = True
            sub = []
            sub.append(rng.choice(["So erreichen Sie uns:", "Anschrift:", "", "Besuchen Sie uns:"]))
            sub.append(org["company"] + ",")
            sub.append(org["street"] + ",")
            sub.append(plz_ort(rng, org) + ".")
            if org["phone"] and rng.random() < 0.7:
                ph = fmt_phone(rng, org["phone"])
                f["Telefon"] = ph
                sub.append("Tel. " + ph)
            if org["fax"] and rng.random() < 0.3:
                fx = fmt_phone(rng, org["fax"])
                f["Fax"] = fx
                sub.append("Fax " + fx)
            L.append(" ".join(s for s in sub if s).replace(",.", ".") + rng.choice([" …", ""]))
        elif d is None:
            L.append("Angaben gemäß § 5 TMG …")
        else:
            L.append(d)
    if rng.random() < 0.4:
        L.append(rng.choice(["Weitere Ergebnisse von " + host_of(org) + " »", "Weitere Ergebnisse von " + site + " anzeigen"]))
    return "\n".join(L), f


def hours_block(rng, compact=False):
    days = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
    a = rng.choice(["08:00", "07:30", "09:00", "08:30"])
    b = rng.choice(["16:00", "17:00", "18:00", "15:30", "12:00"])
    if compact:
        return rng.choice(["Geöffnet ⋅ Schließt um " + b, "Geschlossen ⋅ Öffnet um " + a + " Mo", "Schließt bald ⋅ " + b, "Jetzt geöffnet"])
    out = []
    for d in days:
        if d in ("Samstag", "Sonntag"):
            out.append(d + "\tGeschlossen")
        else:
            out.append(d + "\t" + a + "–" + b)
    return "\n".join(out)


def l_knowledge_panel(rng, org):
    """Company box at the right of a results page."""
    f = base_fields(org)
    L = [org["company"]]
    if rng.random() < 0.6:
        r, n = rating(rng)
        L.append("%s %s %d Rezensionen" % (r, stars(r), n) if rng.random() < 0.6 else "%s\t(%d)" % (r, n))
    L.append(category(rng, org) + (" in " + org["city"] if rng.random() < 0.4 else ""))
    if rng.random() < 0.7:
        L.append(rng.choice(["Website\tRoute\tSpeichern\tAnrufen", "Website  Route  Speichern", "Website\nRoute\nSpeichern", "Route planen · Website"]))
    blocks = []
    adr = org["street"] + ", " + plz_ort(rng, org, 0) + (", " + land_name(org["land"]) if rng.random() < 0.3 else "")
    blocks.append(("adr", "Adresse: " + adr))
    blocks.append(("hrs", "Öffnungszeiten: " + hours_block(rng, True) if rng.random() < 0.6 else "Öffnungszeiten:\n" + hours_block(rng)))
    if org["phone"]:
        ph = fmt_phone(rng, org["phone"], rng.choice(["nat", "slash", "grouped", "intl", "natparen"]))
        f["Telefon"] = ph
        blocks.append(("tel", "Telefon: " + ph))
    if rng.random() < 0.5:
        w = web_display(rng, org, ("www", "bare"))
        f["Internet"] = w
        blocks.append(("web", "Website: " + w))
    rng.shuffle(blocks)
    if rng.random() < 0.6:
        blocks.sort(key=lambda b: 0 if b[0] == "adr" else 1)
    L += [b[1] for b in blocks]
    if rng.random() < 0.25:
        L.insert(rng.randint(2, len(L)), rng.choice(["Hauptsitz: " + org["city"], "Gründung: %d" % rng.randint(1870, 2015), "Rechtsform: " + org["company"].split(" ")[-1]]))
    if rng.random() < 0.5:
        L.append(rng.choice(["Vorschlag bearbeiten · Inhaber dieses Unternehmens?", "Informationen vorschlagen", "Inhaber dieses Unternehmens?"]))
    if rng.random() < 0.5:
        L.append("Ähnliche Fragen")
        qs = ["Wann hat %s geöffnet?", "Wie erreiche ich %s telefonisch?", "Wo ist der Hauptsitz von %s?", "Wer ist Geschäftsführer von %s?"]
        rng.shuffle(qs)
        for q in qs[:rng.randint(2, 3)]:
            L.append(q % org["company"].split(" ")[0] + rng.choice(["", "\t⌄", " ˅"]))
    if rng.random() < 0.3:
        L.append("Feedback geben")
    return "\n".join(L), f


def l_map_panel(rng, org):
    """Place panel of a map app with icons in front of each line."""
    f = base_fields(org)
    L = [org["company"]]
    if rng.random() < 0.7:
        r, n = rating(rng)
        L.append("%s\n%s\n(%d)" % (r, stars(r), n) if rng.random() < 0.5 else "%s %s (%s)" % (r, stars(r), n))
    L.append(category(rng, org) + rng.choice(["", " · ♿", " · €€"]))
    L.append(rng.choice(["Übersicht\tRezensionen\tInfo", "Übersicht Rezensionen Info", "Übersicht\nRezensionen\nInfo"]))
    L.append(rng.choice(["Route\tSpeichern\tIn der Nähe\tAn Smartphone senden\tTeilen", "Route  Starten  Speichern  Teilen", "Route\nSpeichern\nIn der Nähe\nTeilen"]))
    pin = rng.choice(["📍 ", "", "\ue0c8\n", "⌖ "])
    adr = org["street"] + ", " + plz_ort(rng, org, 0)
    if rng.random() < 0.3:
        adr += ", " + land_name(org["land"])
    L.append(pin + adr)
    if rng.random() < 0.6:
        L.append(rng.choice(["🕒 ", "", "\ue8b5\n"]) + hours_block(rng, True))
    if rng.random() < 0.7:
        w = web_display(rng, org, ("www", "bare"))
        f["Internet"] = w
        L.append(rng.choice(["🌐 ", "", "\ue80b\n"]) + w)
    if org["phone"] and rng.random() < 0.85:
        ph = fmt_phone(rng, org["phone"], rng.choice(["nat", "grouped", "intl", "slash"]))
        f["Telefon"] = ph
        L.append(rng.choice(["📞 ", "", "\ue0b0\n"]) + ph)
    if rng.random() < 0.5:
        code = "".join(rng.choice("23456789CFGHJMPQRVWX") for _ in range(4)) + "+" + "".join(rng.choice("23456789CFGHJMPQRVWX") for _ in range(2))
        L.append(rng.choice(["⊞ ", ""]) + code + " " + org["city"])
    if rng.random() < 0.4:
        L.append(rng.choice(["Inhaber dieses Unternehmens? Jetzt bestätigen", "Änderung vorschlagen", "Fotos hinzufügen"]))
    if rng.random() < 0.3:
        L.append("Beliebte Zeiten\tDienstag ▾")
    return "\n".join(L), f


def l_directory_gs(rng, org):
    """Hit list of a German yellow-pages style directory, one entry marked."""
    f = base_fields(org)
    L = []
    if rng.random() < 0.3:
        L.append(rng.choice(["Treffer 1–20 von 143", "Sortieren nach: Relevanz ▾", "%d Treffer für »%s« in %s" % (rng.randint(3, 90), category(rng, org), org["city"])]))
    num = rng.randint(1, 20)
    L.append(rng.choice(["%d. " % num, "%d " % num, "", ""]) + org["company"])
    if rng.random() < 0.5:
        L.append(category(rng, org) + rng.choice(["", ", " + category(rng, org)]))
    if rng.random() < 0.5:
        r, n = rating(rng)
        L.append("%s (%d Bewertungen)" % (r, n) if rng.random() < 0.5 else stars(r) + " " + r)
    if rng.random() < 0.5:
        L.append(org["street"] + ", " + plz_ort(rng, org, 0) + rng.choice(["", " " + "(%s)" % rng.choice(["Innenstadt", "Mitte", "Süd", "Nord"])]) if org["land"] == "D" else org["street"] + ", " + plz_ort(rng, org, 0))
    else:
        L.append(org["street"])
        L.append(plz_ort(rng, org, 0))
    if rng.random() < 0.4:
        L.append("%d,%d km" % (rng.randint(0, 25), rng.randint(0, 9)))
    if rng.random() < 0.5:
        L.append(hours_block(rng, True).replace("⋅", "-"))
    if org["phone"]:
        ph = fmt_phone(rng, org["phone"], rng.choice(["natparen", "nat", "slash", "grouped"]))
        f["Telefon"] = ph
        L.append(rng.choice(["", "Tel. ", "☎ "]) + ph)
    actions = ["Anrufen", "Route", "Website", "E-Mail", "Merken"]
    if rng.random() < 0.5:
        rng.shuffle(actions)
        L.append(rng.choice(["\t", "  ", "\n"]).join(actions[:rng.randint(2, 5)]))
    if org["email"] and rng.random() < 0.35:
        f["Email"] = org["email"]
        L.append("E-Mail: " + org["email"])
    if rng.random() < 0.3:
        L.append(rng.choice(["Jetzt Termin anfragen", "Angebot einholen", "Mehr Details ›"]))
    return "\n".join(L), f


def l_directory_herold(rng, org):
    """Austrian style directory entry with Firmen ABC facts."""
    f = base_fields(org)
    L = []
    if rng.random() < 0.3:
        L.append(rng.choice(["Firmen", "Branchen", "Firmen ABC"]) + " › " + org["city"] + " › " + category(rng, org))
    L.append(org["company"])
    if rng.random() < 0.5:
        L.append(category(rng, org))
    adr_style = rng.random()
    if adr_style < 0.5:
        L.append(org["street"] + ", " + plz_ort(rng, org, 0))
    elif adr_style < 0.8:
        L.append(org["street"] + "\n" + plz_ort(rng, org, 0))
    else:
        L.append("Adresse\n" + org["street"] + "\n" + plz_ort(rng, org, 0) + "\n" + land_name(org["land"]))
    ph = ""
    if org["phone"]:
        ph = fmt_phone(rng, org["phone"], rng.choice(["intl", "paren0", "nat", "slash"]))
        f["Telefon"] = ph
    fx = ""
    if org["fax"] and rng.random() < 0.5:
        fx = fmt_phone(rng, org["fax"], rng.choice(["intl", "paren0", "nat"]))
        f["Fax"] = fx
    items = []
    if ph:
        items.append(rng.choice(["Telefon\n", "Tel: ", "Tel.\t", "📞 "]) + ph)
    if fx:
        items.append(rng.choice(["Fax\n", "Fax: ", "Fax\t"]) + fx)
    if org["email"] and rng.random() < 0.6:
        f["Email"] = org["email"]
        items.append(rng.choice(["E-Mail\n", "E-Mail: ", "✉ "]) + org["email"])
    if rng.random() < 0.5:
        w = web_display(rng, org)
        f["Internet"] = w
        items.append(rng.choice(["Homepage\n", "Web: ", "Website\t"]) + w)
    L += items
    if rng.random() < 0.4:
        L.append(rng.choice(["Firmen ABC Auszug", "Mehr Infos im Firmen ABC"]))
        L.append("UID-Nummer\tATU%08d" % rng.randint(10000000, 99999999) if org["land"] == "A" else "USt-IdNr.\tDE%09d" % rng.randint(100000000, 999999999))
    if rng.random() < 0.3:
        L.append(rng.choice(["Route berechnen", "Bewertung schreiben", "Änderungen melden"]))
    return "\n".join(L), f


def l_directory_local(rng, org):
    """Regional directory hit (Swiss style) with entries in columns."""
    f = base_fields(org)
    L = []
    if rng.random() < 0.4:
        L.append(rng.choice(["Alle Einträge", "Firmen", "Suchresultate"]) + " " + rng.choice(["(%d)" % rng.randint(2, 80), ""]))
    L.append(org["company"] + ("\t" + rng.choice(["PRO", "Premium"]) if rng.random() < 0.2 else ""))
    if rng.random() < 0.5:
        L.append(category(rng, org))
    if rng.random() < 0.5:
        L.append(org["street"] + ", " + org["postcode"] + " " + org["city"])
    else:
        L.append(org["street"] + "\n" + org["postcode"] + " " + org["city"])
    if rng.random() < 0.4:
        L.append(hours_block(rng, True).replace("⋅", "·"))
    if org["phone"]:
        ph = fmt_phone(rng, org["phone"], "intl" if rng.random() < 0.6 else "nat")
        f["Telefon"] = ph
        L.append(rng.choice(["Tel. ", "Telefon ", "* ", "\t"]) + ph + rng.choice(["", " *", ""]))
    if org["fax"] and rng.random() < 0.3:
        fx = fmt_phone(rng, org["fax"], "intl")
        f["Fax"] = fx
        L.append("Fax " + fx)
    if org["email"] and rng.random() < 0.5:
        f["Email"] = org["email"]
        L.append(org["email"])
    if rng.random() < 0.5:
        w = web_display(rng, org, ("www", "bare"))
        f["Internet"] = w
        L.append(w)
    if rng.random() < 0.4:
        L.append(rng.choice(["Route\tAnrufen\tTeilen", "Details anzeigen", "Karte · Route"]))
    return "\n".join(L), f


REVIEWS = ["Sehr freundliche Beratung, kompetent und schnell. Gerne wieder!",
           "Telefonisch leider kaum erreichbar, aber die Mail wurde nach zwei Tagen beantwortet.",
           "Parkplätze direkt vorm Haus, Termin hat gepasst.",
           "Naja. Lange Wartezeit und keiner fühlt sich zuständig…",
           "Top Service 👍 alles bestens erklärt bekommen",
           "Unkomplizierte Abwicklung, Unterlagen kamen pünktlich an."]


def l_review_portal(rng, org):
    """Company page of a review portal: score, excerpts, contact box."""
    f = base_fields(org)
    L = []
    if rng.random() < 0.4:
        L.append("Startseite › " + category(rng, org) + " › " + org["city"])
    L.append(org["company"] + rng.choice(["", " Erfahrungen", " Bewertungen"]))
    r, n = rating(rng)
    L.append(rng.choice(["%s von 5 Sternen · %d Bewertungen", "Gesamtbewertung %s\t%d Bewertungen", "%s ★ (%d)"]) % (r, n))
    if rng.random() < 0.5:
        L.append("Bewertung schreiben")
    contact = []
    contact.append(rng.choice(["Kontakt", "Kontaktdaten", "Adresse & Kontakt", "Unternehmensinfos"]))
    contact.append(org["company"] if rng.random() < 0.3 else None)
    contact.append(org["street"])
    contact.append(plz_ort(rng, org, 0.15))
    if rng.random() < 0.3:
        contact.append(land_name(org["land"]))
    if org["phone"] and rng.random() < 0.7:
        ph = fmt_phone(rng, org["phone"])
        f["Telefon"] = ph
        contact.append(rng.choice(["Tel. ", "Telefon: ", ""]) + ph)
    if rng.random() < 0.5:
        w = web_display(rng, org)
        f["Internet"] = w
        contact.append(w)
    contact = [c for c in contact if c]
    revs = []
    for _ in range(rng.randint(1, 2)):
        who = rng.choice(["Kerstin M.", "anonym", "P. aus " + org["city"], "Hans-Peter", "Kunde seit 2019", "Lisa_R"])
        revs.append(who + " · " + date_str(rng) + "\n" + stars(str(rng.randint(1, 5)) + ",0") + "\n" + cut(rng, rng.choice(REVIEWS), rng.randint(40, 90)) + (" Mehr" if rng.random() < 0.3 else ""))
    if rng.random() < 0.5:
        L += contact + revs
    else:
        L += revs + contact
    if rng.random() < 0.3:
        L.append("War diese Bewertung hilfreich? Ja · Nein")
    return "\n".join(L), f


def l_job_employer(rng, org):
    """Employer box at the side of a job ad, with a contact for applications."""
    f = base_fields(org)
    p = person(rng, org["land"])
    L = []
    if rng.random() < 0.5:
        L.append(rng.choice(["Über das Unternehmen", "Arbeitgeber", "Das Unternehmen", "Ihr Kontakt"]))
    L.append(org["company"])
    if rng.random() < 0.5:
        r, n = rating(rng)
        L.append("%s ★ · %d Bewertungen von Mitarbeitenden" % (r, n))
    if rng.random() < 0.4:
        L.append(rng.choice(["%d–%d Mitarbeitende" % (50, 249), "1.000+ Mitarbeitende", "Branche: " + category(rng, org)]))
    show_anrede = rng.random() < 0.8
    show_title = rng.random() < 0.9
    who = ((("Herrn" if p["anrede"] == "Herr" and rng.random() < 0.4 else p["anrede"]) + " ") if show_anrede else "") + ((p["title"] + " ") if p["title"] and show_title else "") + p["name"]
    set_person(f, p, show_anrede, show_title)
    contact_block = [rng.choice(["Ansprechpartner:in", "Ihre Ansprechperson", "Kontakt für Bewerbungen", "Ansprechpartner"]), who]
    if rng.random() < 0.5:
        contact_block.append(rng.choice(["Personalabteilung", "HR Business Partner", "Recruiting", "Leitung Personal"]))
    adr = [rng.choice(["Standort", "Adresse", "Arbeitsort", ""]), org["street"], plz_ort(rng, org)]
    if rng.random() < 0.3:
        adr.append(land_name(org["land"]))
    adr = [a for a in adr if a]
    if rng.random() < 0.5:
        L += adr + contact_block
    else:
        L += contact_block + adr
    if org["phone"] and rng.random() < 0.6:
        ph = fmt_phone(rng, org["phone"])
        f["Telefon"] = ph
        L.append(rng.choice(["Tel.: ", "Telefon ", "☎ "]) + ph)
    if org["email"] and rng.random() < 0.6:
        f["Email"] = org["email"]
        L.append(rng.choice(["E-Mail: ", "✉ ", ""]) + org["email"])
    if rng.random() < 0.4:
        w = web_display(rng, org)
        f["Internet"] = w
        L.append(w)
    if rng.random() < 0.5:
        L.append(rng.choice(["Jetzt bewerben", "Alle %d Jobs ansehen" % rng.randint(2, 40), "Unternehmensprofil ansehen ›", "Merken ♡"]))
    return "\n".join(L), f


def l_social_about(rng, org):
    """'Info' or 'About' tab of a social network profile."""
    f = base_fields(org)
    L = []
    if rng.random() < 0.5:
        L.append(rng.choice(["Beiträge\tInfo\tErwähnungen\tFotos", "Beiträge  Info  Fotos  Mehr ▾", "Info"]))
    if rng.random() < 0.6:
        L.insert(0, org["company"])
        if rng.random() < 0.5:
            L.insert(1, "@" + re.sub(r"[^A-Za-z0-9]", "", org["company"])[:18].lower())
    else:
        L.append(org["company"])
    L.append(rng.choice(["Intro", "Übersicht", "Kontaktinformationen und allgemeine Infos", "Allgemeines"]))
    items = []
    items.append(rng.choice(["Seite · ", "", "Kategorie: "]) + category(rng, org))
    adr = org["street"] + ", " + plz_ort(rng, org, 0) + (", " + land_name(org["land"]) if rng.random() < 0.4 else "")
    items.append(rng.choice(["", "📍 ", "Adresse\n"]) + adr)
    if org["phone"] and rng.random() < 0.8:
        ph = fmt_phone(rng, org["phone"], rng.choice(["intl", "nat", "grouped", "dash"]))
        f["Telefon"] = ph
        items.append(rng.choice(["", "📞 ", "Telefon\n"]) + ph)
    if org["email"] and rng.random() < 0.6:
        f["Email"] = org["email"]
        items.append(rng.choice(["", "✉️ ", "E-Mail\n"]) + org["email"])
    if rng.random() < 0.7:
        w = web_display(rng, org)
        f["Internet"] = w
        items.append(rng.choice(["", "🔗 ", "Website\n"]) + w)
    if rng.random() < 0.5:
        items.append(rng.choice(["%s Personen gefällt das" % format(rng.randint(120, 90000), ",").replace(",", "."),
                                 "%d Follower" % rng.randint(50, 40000), "Immer geöffnet", "Preisspanne · €€"]))
    if rng.random() < 0.3:
        items.append(rng.choice(["Gegründet 19%02d" % rng.randint(50, 99), "Bewertung · 4,6 (83 Bewertungen)", "Datenschutz · Impressum · Werbung · Cookies"]))
    L += items
    return "\n".join(L), f


def l_appstore_dev(rng, org):
    """App store entry: developer contact data and privacy notes."""
    f = base_fields(org)
    app = rng.choice(["Kundenportal", "Service-App", "Termine", "Mein Konto", "Tickets", "News"]) + " " + org["company"].split(" ")[0]
    L = []
    if rng.random() < 0.5:
        L.append(app)
        L.append(org["company"] + rng.choice(["", "\tInstallieren", "\nEnthält Werbung"]))
        r, n = rating(rng)
        L.append("%s★\t%d Rezensionen\t%s Downloads" % (r, n, rng.choice(["10.000+", "1.000+", "100.000+", "500+"])))
    sec = rng.choice(["Support zur App", "Kontakt zum Entwickler", "Entwickler", "Informationen"])
    L.append(sec + rng.choice(["", " ⌃", " ▴"]))
    items = []
    if rng.random() < 0.6:
        w = web_display(rng, org, ("full",)) + rng.choice(["", "/app", "/support"])
        f["Internet"] = w.split("/app")[0].split("/support")[0]
        items.append(("Website\n" if rng.random() < 0.7 else "🌐 Website\n") + w)
    if org["email"]:
        f["Email"] = org["email"]
        items.append(rng.choice(["E-Mail\n", "✉ E-Mail\n", "E-Mail-Adresse\n"]) + org["email"])
    addr = rng.choice(["Adresse\n", "Anschrift\n", "📍 Adresse\n"]) + org["company"] + rng.choice(["\n", ", "]) + org["street"] + rng.choice(["\n", ", "]) + plz_ort(rng, org, 0) + rng.choice(["", "\n" + land_name(org["land"]), ", " + land_name(org["land"]).upper()])
    items.append(addr)
    if org["phone"] and rng.random() < 0.5:
        ph = fmt_phone(rng, org["phone"], "intl")
        f["Telefon"] = ph
        items.append("Telefonnummer\n" + ph)
    items.append(rng.choice(["Datenschutzerklärung\n" + scheme_of(org) + host_of(org) + "/datenschutz", "Datenschutzerklärung", "Über den Entwickler\n" + org["company"]]))
    rng.shuffle(items)
    L += items
    if not f["Internet"] and "/datenschutz" in "\n".join(L):
        f["Internet"] = scheme_of(org) + host_of(org)
    return "\n".join(L), f


def l_marketplace_seller(rng, org):
    """Seller imprint on a marketplace ('Impressum des Verkäufers')."""
    f = base_fields(org)
    L = []
    if rng.random() < 0.5:
        L.append(rng.choice(["Verkäuferinformationen", "Impressum des Verkäufers", "Rechtliche Informationen des Verkäufers", "Angaben zum Verkäufer"]))
    if rng.random() < 0.4:
        r = rng.randint(88, 100)
        L.append("%d %% positiv in den letzten 12 Monaten (%d Bewertungen)" % (r, rng.randint(10, 20000)))
    lab = rng.random() < 0.5
    L.append(("Firmenname: " if lab else "") + org["company"])
    if rng.random() < 0.12:
        dept = rng.choice(["Onlineshop", "Kundenservice", "Abteilung E-Commerce", "Versandabteilung"])
        f["FirmenBez2"] = dept
        L.append(dept)
    p = None
    if rng.random() < 0.4:
        p = person(rng, org["land"], 0.1)
        lab_p = rng.choice(["Vertretungsberechtigt: ", "Geschäftsführer: ", "Ansprechpartner: ", "Inhaber: "])
        shown = ((p["title"] + " ") if p["title"] else "") + p["name"]
        set_person(f, p, False, True)
    if lab:
        L.append("Straße: " + org["street"] if rng.random() < 0.5 else "Adresse: " + org["street"])
        L.append("Postleitzahl: " + org["postcode"] + "\nOrt: " + org["city"] if rng.random() < 0.5 else plz_ort(rng, org, 0))
        L.append("Land: " + land_name(org["land"]))
    else:
        L.append(org["street"])
        L.append(plz_ort(rng, org, 0.2))
        if rng.random() < 0.6:
            L.append(rng.choice([land_name(org["land"]), land_name(org["land"]).upper()]))
    if p:
        L.append(lab_p + shown)
    if org["phone"] and rng.random() < 0.7:
        ph = fmt_phone(rng, org["phone"])
        f["Telefon"] = ph
        L.append(rng.choice(["Telefonnummer: ", "Telefon: ", "Tel.: "]) + ph)
    if org["email"] and rng.random() < 0.7:
        f["Email"] = org["email"]
        L.append(rng.choice(["E-Mail: ", "E-Mail-Adresse: ", "Email: "]) + org["email"])
    if rng.random() < 0.6:
        if org["land"] == "A":
            L.append("Handelsregisternummer: FN %d%s" % (rng.randint(10000, 599999), rng.choice("abcdfghikmpstvwxyz")))
            L.append("USt-IdNr.: ATU%08d" % rng.randint(10000000, 99999999))
        else:
            L.append("Handelsregisternummer: HRB %d" % rng.randint(1000, 250000))
            L.append("Umsatzsteuer-Identifikationsnummer: DE%09d" % rng.randint(100000000, 999999999))
    if rng.random() < 0.4:
        L.append(rng.choice(["Dieser Verkäufer hat sich verpflichtet, nur Produkte anzubieten, die geltenden Gesetzen entsprechen.",
                             "Plattform der EU-Kommission zur Online-Streitbeilegung: https://ec.europa.eu/odr",
                             "Gewerblicher Verkäufer"]))
    return "\n".join(L), f


def l_product_safety(rng, org):
    """Manufacturer box under a product (safety information)."""
    f = base_fields(org)
    L = []
    if rng.random() < 0.6:
        L.append(rng.choice(["Produktsicherheit", "Informationen zur Produktsicherheit", "Herstellerinformationen", "GPSR-Angaben"]))
    if rng.random() < 0.3:
        L.append(rng.choice(["Artikelnummer: %d" % rng.randint(100000, 999999), "EAN: 40%011d" % rng.randint(0, 10 ** 11 - 1), "Modell: " + rng.choice(["KX-200", "Classic", "Pro 3", "S"])]))
    one_line = rng.random() < 0.4
    lab = rng.choice(["Hersteller:", "Herstellerangaben", "Name und Anschrift des Herstellers:", "Hersteller"])
    if one_line:
        s = lab + " " + org["company"] + ", " + org["street"] + ", " + plz_ort(rng, org, 0.3)
        if rng.random() < 0.5:
            s += ", " + land_name(org["land"])
        if org["email"] and rng.random() < 0.7:
            f["Email"] = org["email"]
            s += ", " + org["email"]
        L.append(s)
    else:
        L.append(lab)
        L.append(org["company"])
        if rng.random() < 0.15:
            dept = rng.choice(["Abteilung Produktsicherheit", "Qualitätsmanagement", "Niederlassung " + org["city"], "Kundendienst"])
            f["FirmenBez2"] = dept
            L.append(dept)
        L.append(org["street"])
        L.append(plz_ort(rng, org, 0.3))
        if rng.random() < 0.5:
            L.append(land_name(org["land"]))
        if org["email"] and rng.random() < 0.7:
            f["Email"] = org["email"]
            L.append(org["email"])
        if rng.random() < 0.4:
            w = web_display(rng, org)
            f["Internet"] = w
            L.append(w)
        if org["phone"] and rng.random() < 0.3:
            ph = fmt_phone(rng, org["phone"])
            f["Telefon"] = ph
            L.append(ph)
    if rng.random() < 0.5:
        L.append(rng.choice(["Verantwortliche Person in der EU:\nsiehe Hersteller", "Verantwortliche Person in der EU: identisch mit Hersteller",
                             "Verantwortliche Person in der EU\nDer Hersteller hat seinen Sitz in der EU."]))
    if rng.random() < 0.4:
        L.append(rng.choice(["Sicherheitshinweise: Nicht für Kinder unter 3 Jahren geeignet. Verschluckbare Kleinteile.",
                             "Warnhinweise und Sicherheitsinformationen: siehe Bedienungsanleitung (PDF)",
                             "Produktsicherheitsinformationen ⓘ"]))
    return "\n".join(L), f


def l_serp_mixed(rng, org):
    """A hit copied together with the tail of the one above and the head of the one below."""
    text, f = l_serp_imprint(rng, org)
    parts = []
    if rng.random() < 0.7:
        t, u, s = rng.choice(OTHER_RESULTS)
        parts.append(rng.choice([s, cut(rng, s, rng.randint(20, 50)), u + "\n" + s]))
    parts.append(text)
    if rng.random() < 0.7:
        t, u, s = rng.choice(OTHER_RESULTS)
        parts.append(t + ("\n" + u if rng.random() < 0.6 else ""))
    if rng.random() < 0.3:
        parts.append(rng.choice(["Ähnliche Fragen", "Andere suchten auch nach", "Verwandte Suchanfragen"]))
    return rng.choice(["\n", "\n\n"]).join(parts), f


def l_serp_news_snippet(rng, org):
    """Alternative engine with a date-first snippet and the URL under the title."""
    f = base_fields(org)
    host = host_of(org)
    sch = scheme_of(org)
    f["Internet"] = sch + host
    L = [rng.choice(["Kontakt", "Impressum", "Anfahrt & Kontakt", "So finden Sie uns"]) + " " + rng.choice(["-", "|", "–", "·"]) + " " + org["company"]]
    shown = rng.choice([host + "/kontakt", sch + host + "/kontakt/", host + " › kontakt", sch + host + "/impressum.html"])
    if not shown.startswith("http"):
        f["Internet"] = host
    L.append(shown)
    body = []
    if rng.random() < 0.5:
        body.append(date_str(rng) + " · ")
    seq = [org["company"], org["street"], plz_ort(rng, org, 0.15)]
    if org["phone"] and rng.random() < 0.6:
        ph = fmt_phone(rng, org["phone"])
        f["Telefon"] = ph
        seq.append(rng.choice(["Telefon ", "T ", "Tel: "]) + ph)
    if org["fax"] and rng.random() < 0.35:
        fx = fmt_phone(rng, org["fax"])
        f["Fax"] = fx
        seq.append(rng.choice(["Fax ", "F ", "Telefax: "]) + fx)
    if org["email"] and rng.random() < 0.5:
        f["Email"] = org["email"]
        seq.append(org["email"])
    sep = rng.choice([" · ", " | ", ", ", " - ", " "])
    body.append(sep.join(seq))
    snip = "".join(body)
    if rng.random() < 0.4:
        snip = rng.choice(["… ", "... "]) + snip
    snip += rng.choice([" …", " ...", " Öffnungszeiten …", ""])
    L.append(wrap(rng, snip, rng.choice([60, 80, 200])))
    if rng.random() < 0.3:
        L.append(rng.choice(["Auf " + host + " suchen", "Seite übersetzen", "Im Cache"]))
    return "\n".join(L), f


LAYOUTS = [
    ("serp_imprint", l_serp_imprint, "Suchtreffer einer Impressumsseite: Titel, Site-Name, URL mit ›-Pfad, Snippet mit Adresse und …-Schnitt"),
    ("serp_sitelinks", l_serp_sitelinks, "erster Treffer mit Sitelinks; der Sitelink Kontakt/Impressum zeigt die Anschrift"),
    ("serp_other_engine", l_serp_news_snippet, "Treffer einer anderen Suchmaschine: Titel, nackte URL, datierter Snippet mit Trennzeichen"),
    ("serp_mixed", l_serp_mixed, "Impressumstreffer mit angeschnittenen Nachbartreffern davor und danach markiert"),
    ("knowledge_panel", l_knowledge_panel, "Firmenbox rechts neben den Treffern: Bewertung, Kategorie, Adresse:, Öffnungszeiten:, Telefon:, Ähnliche Fragen"),
    ("map_panel", l_map_panel, "Ortsbeschreibung einer Karten-App mit Symbolen, Schaltflächen, Plus Code"),
    ("directory_yellow", l_directory_gs, "Trefferliste eines Branchenbuchs (Nummer, Branche, Bewertung, Entfernung, Aktionen)"),
    ("directory_at", l_directory_herold, "österreichisches Firmenverzeichnis mit Firmen-ABC-Angaben und UID"),
    ("directory_local", l_directory_local, "regionales Verzeichnis im Stil der Schweizer Telefonbücher, auch mit CH/FL-Firmen"),
    ("review_portal", l_review_portal, "Firmenseite eines Bewertungsportals mit Auszügen aus Bewertungen und Kontaktkasten"),
    ("job_employer", l_job_employer, "Arbeitgeberkasten einer Stellenanzeige mit Ansprechperson für Bewerbungen"),
    ("social_about", l_social_about, "Info-Reiter eines Profils in einem sozialen Netzwerk"),
    ("appstore_developer", l_appstore_dev, "Entwicklerangaben im App-Store (Website, E-Mail, Adresse, Datenschutzerklärung)"),
    ("marketplace_seller", l_marketplace_seller, "Verkäuferinformationen / Impressum des Verkäufers auf einem Marktplatz"),
    ("product_safety", l_product_safety, "Herstellerangaben zur Produktsicherheit mit Verantwortlicher Person in der EU"),
]


# ---------------------------------------------------------------- non-addresses

def non_addresses(rng, orgs):
    out = []

    def add(layout, text):
        out.append((layout, text))

    def two():
        return rng.sample(orgs, 2)

    for _ in range(7):
        a, b = two()
        add("no_two_hits", "%s\n%s, %s %s\n%s\n\n%s\n%s, %s %s\n%s" % (
            a["company"], a["street"], a["postcode"], a["city"], rng.choice(["Route", "Anrufen", "4,1 ★"]),
            b["company"], b["street"], b["postcode"], b["city"], rng.choice(["Route", "Website", "3,8 ★"])))
    foreign = [
        ("Acme Widgets Inc.", "1200 Market Street, Suite 400", "San Francisco, CA 94103", "United States", "+1 415-555-0134"),
        ("Harbour & Finch Ltd", "27 Queen Street", "Edinburgh EH2 1JX", "United Kingdom", "+44 131 496 0712"),
        ("Boulangerie Martin SARL", "14 rue des Lilas", "69003 Lyon", "France", "+33 4 78 60 12 34"),
        ("Northwind Traders LLC", "88 Pine Ave", "Portland, OR 97205", "USA", "(503) 555-0199"),
        ("Cobalt Analytics Ltd.", "3 St Mary's Place", "Manchester M1 2JW", "UK", "+44 161 496 0020"),
        ("Éditions du Parc SAS", "5 avenue Victor Hugo", "75016 Paris", "France", "+33 1 45 00 22 10"),
    ]
    for i in range(7):
        n, s, c, land, ph = foreign[i % len(foreign)]
        add("no_foreign", rng.choice([
            "%s\n%s\n%s\n%s\nPhone: %s" % (n, s, c, land, ph),
            "Impressum | %s\nhttps://www.%s.com › imprint\n%s, %s, %s, %s. Tel. %s …" % (n, n.split(" ")[0].lower(), n, s, c, land, ph),
            "%s\n4,5 ★★★★★ (212)\nAdresse: %s, %s, %s\nTelefon: %s" % (n, s, c, land, ph)]))
    for _ in range(6):
        o = rng.choice(orgs)
        add("no_hours", "Öffnungszeiten\n" + hours_block(rng) + "\n" + rng.choice(["Feiertage können die Öffnungszeiten beeinflussen", "Öffnungszeiten vorschlagen", "Aktualisiert von " + o["company"].split(" ")[0]]))
    for _ in range(6):
        o = rng.choice(orgs)
        add("no_route", rng.choice([
            "Anfahrt\nVon der A%d Ausfahrt %s-Mitte Richtung Zentrum, nach der zweiten Ampel rechts. Parkplätze im Hof, Eingang neben der Bäckerei.\nMit Bus %d bis Haltestelle Rathaus, dann 3 Minuten zu Fuß." % (rng.randint(1, 99), o["city"], rng.randint(1, 60)),
            "Route planen\n%d min (%d km)\nüber B%d\nSchnellste Route, normale Verkehrslage\nDetails" % (rng.randint(5, 90), rng.randint(2, 120), rng.randint(1, 500)),
            "So finden Sie uns: mitten in %s, gegenüber vom Hauptbahnhof im 3. OG. Klingel \"%s\"." % (o["city"], o["company"].split(" ")[0])]))
    for _ in range(6):
        o = rng.choice(orgs)
        add("no_newsletter", "Sie erhalten diesen Newsletter, weil Sie sich auf %s angemeldet haben.\nAbmelden | Einstellungen ändern | Im Browser ansehen\n© %d %s · %s\n%s" % (
            host_of(o), rng.randint(2020, 2025), o["company"], o["city"], rng.choice(["Datenschutz · Impressum", "Folgen Sie uns auf Instagram", o["email"] or "Kontakt"])))
    for _ in range(6):
        o = rng.choice(orgs)
        lines = ["Telefonliste " + rng.choice(["Vertrieb", "Zentrale", "Abteilung IT"])]
        for _ in range(rng.randint(3, 6)):
            p = person(rng, o["land"], 0)
            lines.append("%s, %s\t-%d\t%s" % (p["last"], p["first"], rng.randint(100, 499), rng.choice(["Raum 2.14", "Homeoffice Fr", "Teamleitung", ""])))
        add("no_phone_list", "\n".join(lines))
    codes = [
        "def parse_address(line):\n    plz, ort = line.split(\" \", 1)\n    return {\"plz\": plz, \"ort\": ort.strip()}",
        "<div class=\"vcard\">\n  <span class=\"org\">{{ firma }}</span>\n  <span class=\"street-address\">{{ strasse }}</span>\n</div>",
        "SELECT firma, strasse, plz, ort\nFROM kunden\nWHERE plz LIKE '80%'\nORDER BY ort;",
        "const addr = { street: 'Hauptstraße 1', zip: '12345' };\nconsole.log(`${addr.zip}`);",
        "git commit -m \"Adressfeld im Formular validieren\"\n[main 3f2a1c9] Adressfeld im Formular validieren\n 2 files changed, 14 insertions(+)",
        "{\n  \"plz\": \"10115\",\n  \"ort\": \"Berlin\",\n  \"land\": \"DE\"\n}",
    ]
    for c in codes:
        add("no_code", c)
    for _ in range(6):
        o = rng.choice(orgs)
        add("no_order", "Vielen Dank für Ihre Bestellung!\nBestellnummer: %d-%07d\nVoraussichtliche Lieferung: %s\nVerkauft von: %s\n1 × %s\t%d,%02d €\nZahlungsart: PayPal\nSie erhalten eine Versandbestätigung per E-Mail." % (
            rng.randint(300, 999), rng.randint(0, 9999999), date_str(rng), o["company"], rng.choice(["USB-C Kabel 2 m", "Kaffeebohnen 1 kg", "Gartenschlauch", "Notizbuch A5"]), rng.randint(3, 90), rng.randint(0, 99)))
    for _ in range(6):
        p = person(rng, "D", 0)
        add("no_private", rng.choice([
            "hey %s, bin ab nächster woche umgezogen 🙂 neue adresse schick ich dir noch per whatsapp. lg %s" % (rng.choice(FIRST_F), p["first"]),
            "Liebe Grüße aus dem Urlaub! Das Wetter ist super, das Hotel direkt am Strand. Bis bald, %s" % p["name"],
            "%s\nMobil 0171 %07d\nprivat – bitte nicht an Kunden weitergeben" % (p["name"], rng.randint(0, 9999999)),
            "Erinnerung: Elternabend am Donnerstag um 19 Uhr in der Aula. Bitte Unterschrift mitbringen. %s" % p["name"]]))
    for _ in range(4):
        o = rng.choice(orgs)
        add("no_panel_city_only", "%s\n%s\nHauptsitz: %s\nGründung: %d\n%s" % (
            o["company"], category(rng, o), o["city"], rng.randint(1900, 2015),
            rng.choice(["Tochtergesellschaften: mehrere", "Vorstand: Claudia Berger", "Umsatz: 412 Mio. EUR (2023)"])))
    while len(out) < 60:
        o = rng.choice(orgs)
        add("no_snippet_phone", "%s – %s\n%s\nRufen Sie uns an: %s · Mo–Fr 8–18 Uhr. Wir freuen uns auf Ihren Anruf …" % (
            rng.choice(["Kundenservice", "Hotline", "Kontakt"]), o["company"], scheme_of(o) + host_of(o), fmt_phone(rng, o["phone"] or "+49 800 1234567")))
    return out[:60]


CHROME_TOP = ["Menü", "Anmelden", "☰  Suche", "Alle  Bilder  Maps  News  Mehr", "Zurück zur Trefferliste",
              "Startseite › Suche", "Filter ▾  Sortieren ▾"]
CHROME_END = ["Wir verwenden Cookies, um Inhalte zu personalisieren und die Zugriffe zu analysieren. Alle akzeptieren · Ablehnen",
              "Cookie-Einstellungen", "Teilen  ·  Melden", "Nach oben ↑", "Datenschutz · Nutzungsbedingungen · Hilfe",
              "Anzeige", "Feedback senden"]


def dress(rng, text):
    """Stray page chrome that comes along when the mark starts or ends too far."""
    r = rng.random()
    if r < 0.07:
        return rng.choice(CHROME_TOP) + "\n" + text
    if r < 0.14:
        return text + "\n" + rng.choice(CHROME_END)
    return text


def nbsp_numbers(rng, text, f):
    """Some pages glue number groups with non-breaking spaces; the copy keeps them."""
    for k in ("Telefon", "Fax"):
        v = f[k]
        if v and " " in v and rng.random() < 0.15 and text.count(v) == 1:
            text = text.replace(v, v.replace(" ", NB))
    return text


# ---------------------------------------------------------------- build and check

def squash(s):
    return re.sub(r"\s+", "", s)


def verify(text, fields):
    t = squash(text)
    for k, v in fields.items():
        if k == "Land" or not v:
            continue
        if squash(v) not in t:
            raise AssertionError("Feld %s=%r fehlt im Text:\n%s" % (k, v, text))


def build():
    rng = random.Random(SEED)
    orgs = load_orgs()
    extras = extra_orgs()
    records = []
    for name, fn, _ in LAYOUTS:
        n = rng.randint(49, 52)
        pool = orgs[:]
        if name == "directory_local":
            picks = extras + rng.sample(extras, 8) + rng.sample([o for o in orgs if o["land"] == "A"], n - 20)
        elif name == "directory_at":
            picks = rng.sample([o for o in orgs if o["land"] == "A"], n - 15) + rng.sample([o for o in orgs if o["land"] == "D"], 15)
        else:
            picks = rng.sample(pool, n - 2) + rng.sample(extras, 2)
        rng.shuffle(picks)
        for org in picks:
            text, f = fn(rng, org)
            text = text.replace("\n\n\n", "\n\n")
            text = nbsp_numbers(rng, dress(rng, text), f)
            records.append((name, True, text, f))
    for name, text in non_addresses(rng, orgs):
        records.append((name, False, text, blank_fields()))
    rng.shuffle(records)
    lines = []
    for i, (name, is_addr, text, f) in enumerate(records, 1):
        if rng.random() < 0.1:
            text = text.replace("\n", "\r\n")
        verify(text, f)
        obj = {"id": i, "layout": name, "address": is_addr, "text": text,
               "fields": {k: f[k] for k in FIELDS}}
        lines.append(json.dumps(obj, ensure_ascii=False))
    return ("\n".join(lines) + "\n").encode("utf-8")


def main():
    data = build()
    if "--check" in sys.argv:
        with open(OUT, "rb") as fh:
            old = fh.read()
        again = build()
        if data != again or data != old:
            sys.exit("nicht deterministisch oder corpus.jsonl veraltet")
        print("ok: %d Texte, Bytes gleich" % data.count(b"\n"))
        return
    with open(OUT, "wb") as fh:
        fh.write(data)
    print("%d Texte geschrieben" % data.count(b"\n"))


if __name__ == "__main__":
    main()
