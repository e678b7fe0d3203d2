#!/usr/bin/python3
"""Author C: labelled captures of business addresses as users copy them.

Writes corpus.jsonl beside this script. Standard library only, fixed seed.
    /usr/bin/python3 generate.py          write corpus.jsonl
    /usr/bin/python3 generate.py --check  also build twice and compare bytes
"""
import json
import os
import re
import random
import sys

SEED = 1034
K = 2
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get('KOLVARA_ORGANISATIONS', os.path.join(HERE, '../../../../../../shared/data/organisations.jsonl'))
OUT = os.path.join(HERE, "corpus.jsonl")

KEYS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1",
        "Ansprechpartner1", "Strasse", "plz", "Ort", "Land", "Telefon", "Fax",
        "Email", "Internet"]
NBSP = "\u00a0"

# ---------------------------------------------------------------- word lists
GIVEN_F = ["Anna", "Julia", "Katrin", "Sabine", "Monika", "Claudia", "Petra", "Lena",
           "Sarah", "Stefanie", "Andrea", "Birgit", "Johanna", "Theresa", "Elisabeth",
           "Verena", "Barbara", "Nicole", "Sandra", "Christina", "Martina", "Ulrike",
           "Heike", "Miriam", "Jana", "Lisa", "Maria", "Eva", "Karin", "Susanne"]
GIVEN_M = ["Thomas", "Michael", "Andreas", "Stefan", "Markus", "Christian", "Peter",
           "Jürgen", "Wolfgang", "Klaus", "Florian", "Tobias", "Matthias", "Lukas",
           "Johannes", "Martin", "Georg", "Bernhard", "Alexander", "Daniel", "Jan",
           "Sebastian", "Frank", "Uwe", "Dieter", "Harald", "Josef", "Franz", "Gerhard",
           "Felix"]
SURNAMES = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner",
            "Becker", "Schulz", "Hoffmann", "Koch", "Richter", "Klein", "Wolf",
            "Schröder", "Neumann", "Schwarz", "Braun", "Zimmermann", "Krüger",
            "Hartmann", "Lange", "Werner", "Krause", "Lehmann", "Köhler", "Maier",
            "Huber", "Gruber", "Pichler", "Steiner", "Moser", "Mayer", "Hofer",
            "Leitner", "Berger", "Fuchs", "Eder", "Fischer-Brandl", "Wimmer",
            "Egger", "Aigner", "Schuster", "Lang", "Baumgartner", "Auer", "Binder",
            "Schwab", "Vogel", "Jäger", "Ostermann", "Kaiser", "Seidl", "Haas",
            "Brunner", "Reiter", "Sommer", "Winkler", "Kuhn", "von Arnim", "Özdemir",
            "Nowak", "Kowalski", "Petrović", "Bauer-Schmid"]
TITLES_D = ["Dr.", "Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dr.-Ing.",
            "Dipl.-Betriebsw.", "Prof."]
TITLES_A = ["Mag.", "Mag.", "DI", "Ing.", "Dr.", "Dr.", "Mag. Dr.", "DI Dr.", "Prof."]
ROLES = ["Geschäftsführer", "Leitung Einkauf", "Vertrieb Innendienst", "Key Account Manager",
         "Assistenz der Geschäftsleitung", "Datenschutzbeauftragter", "Teamleitung Buchhaltung",
         "Projektleitung", "Sachbearbeitung", "Referent Öffentlichkeitsarbeit",
         "Head of Operations", "Leiterin Personal", "Kundenbetreuung", "Prokurist",
         "Office Management", "Abteilungsleiter IT"]
DEPARTMENTS = ["Abteilung Einkauf", "Personalabteilung", "Rechnungsprüfung",
               "Abteilung Datenschutz", "Buchhaltung", "Zentrale Beschaffung",
               "Geschäftsstelle", "Vertrieb Inland", "Abteilung Netze", "Kundenservice",
               "Referat Öffentlichkeitsarbeit", "Poststelle"]
CHAT_NAMES = ["Jan", "Mia", "Kevin", "Lea", "Tim S.", "Nina Krämer", "Paul", "Selin",
              "Basti", "Carola W.", "Ömer", "Katja"]

# invented Swiss and Liechtenstein firms at real postcodes and towns
SWISS = [
    ("Alpenblick Treuhand AG", "Bahnhofstrasse 24", "8001", "Zürich", "CH", "+41 44 2114780", "", "info@alpenblick-treuhand.ch", "www.alpenblick-treuhand.ch"),
    ("Huber & Partner Architekten AG", "Seestraße 112", "8002", "Zürich", "CH", "+41 44 2019344", "+41 44 2019345", "Kontakt@huber-partner-arch.ch", "huber-partner-arch.ch"),
    ("BICKEL Metallbau AG", "Industriestrasse 7", "6300", "Zug", "CH", "+41 41 7113020", "", "info@bickel-metallbau.ch", "www.bickel-metallbau.ch"),
    ("Guidetti Druck GmbH", "Murtenstrasse 31", "3008", "Bern", "CH", "+41 31 3812266", "+41 31 3812267", "auftrag@guidetti-druck.ch", ""),
    ("Verein Berner Wanderwege", "Postgasse 68", "3000", "Bern 8", "CH", "+41 31 3405500", "", "sekretariat@bernerwanderwege-verein.ch", ""),
    ("Seeland Haustechnik GmbH", "Hauptstraße 9", "3003", "Bern", "CH", "+41 31 3224410", "", "service@seeland-haustechnik.ch", "www.seeland-haustechnik.ch"),
    ("Rheinknie Logistik AG", "Hochbergerstrasse 60", "4057", "Basel", "CH", "+41 61 6390800", "+41 61 6390801", "disposition@rheinknie-logistik.ch", "rheinknie-logistik.ch"),
    ("Bürgi Holzbau GmbH", "Luzernerstrasse 15", "6003", "Luzern", "CH", "+41 41 2104455", "", "holzbau@buergi-luzern.ch", ""),
    ("Ostschweizer Kaffeerösterei Baumann AG", "Rorschacher Straße 150", "9000", "St. Gallen", "CH", "+41 71 2239012", "", "Bestellung@baumann-roesterei.ch", "www.baumann-roesterei.ch"),
    ("Gasser Elektro Anstalt", "Landstrasse 41", "9490", "Vaduz", "FL", "+423 2324567", "+423 2324568", "office@gasser-elektro.li", "www.gasser-elektro.li"),
    ("Rheintal Präzisionstechnik AG", "Zollstrasse 20", "9494", "Schaan", "FL", "+423 2336010", "", "info@rheintal-praezision.li", "rheintal-praezision.li"),
    ("Treuhandbüro Kieber & Frick Est.", "Austrasse 15", "9495", "Triesen", "FL", "+423 3920870", "", "kanzlei@kieber-frick.li", ""),
    ("Winterthurer Sanitär – Meier & Söhne AG", "Technikumstrasse 38", "8400", "Winterthur", "CH", "+41 52 2120733", "", "meier-soehne@sanitaer-winterthur.ch", ""),
    ("Aarauer Sprachschule, Zweigstelle Mittelland", "Bahnhofstrasse 61", "5000", "Aarau", "CH", "+41 62 8237711", "", "", "www.aarauer-sprachschule.ch"),
    ("Limmat Kurierdienst AG", "Sihlquai 253", "8021", "Zürich 1", "CH", "+41 44 2735090", "", "dispo@limmat-kurier.ch", ""),
    ("Churer Stadtbuchhandlung GmbH", "Poststrasse 28", "7000", "Chur", "CH", "+41 81 2524090", "", "info@stadtbuchhandlung-chur.ch", ""),
]


# ---------------------------------------------------------------- data
def load_orgs():
    orgs = []
    with open(DATA, encoding="utf-8") as fh:
        for i, line in enumerate(fh):
            if i % 3 != K:
                continue
            d = json.loads(line)
            st = d["street"]
            if re.search(r"Postfach|c/o|,", st):
                continue  # not a street address
            orgs.append(dict(company=d["company"], street=st, plz=d["postcode"], city=d["city"],
                             land="D" if d["country"] == "DE" else "A", phone=d["phone"],
                             fax=d["fax"], email=d["email"], web=d["web"], swiss=False))
    return orgs


def swiss_orgs():
    out = []
    for c, s, p, o, land, t, f, e, w in SWISS:
        out.append(dict(company=c, street=s, plz=p, city=o, land=land, phone=t, fax=f,
                        email=e, web=w, swiss=True))
    return out


# ---------------------------------------------------------------- formatting helpers
def split_phone(p):
    pieces = p.split()
    cc = pieces[0].lstrip("+")
    if len(pieces) == 2:
        return cc, "", pieces[1]
    return cc, pieces[1], "".join(pieces[2:])


def group(sub, land):
    if land == "CH" and len(sub) == 7:
        return sub[:3] + " " + sub[3:5] + " " + sub[5:]
    out = []
    s = sub
    while len(s) > 3:
        out.insert(0, s[-2:])
        s = s[:-2]
    out.insert(0, s)
    return " ".join(out)


PHONE_STYLES = ["intl", "intl", "intl0", "intl0b", "intldash", "intlgrp", "00", "nat", "nat",
                "natslash", "natslash2", "natparen", "natdash", "natext", "natgrp", "intlext"]


def fmt_phone(r, p, land, style=None):
    if not p:
        return ""
    cc, area, sub = split_phone(p)
    if not area:  # Liechtenstein: no area code
        return r.choice(["+%s %s" % (cc, sub), "+%s %s %s %s" % (cc, sub[:3], sub[3:5], sub[5:]),
                         "00%s %s" % (cc, sub), "+%s/%s" % (cc, sub)])
    st = style or r.choice(PHONE_STYLES)
    if cc != {"D": "49", "A": "43", "CH": "41", "FL": "423"}[land] and not st.startswith(("intl", "00")):
        st = "intl"
    if land == "CH" and st in ("natslash", "natslash2", "natparen", "natdash", "natext", "intlext"):
        st = r.choice(["natgrp", "intlgrp"])
    ext = sub[:-2] + "-" + sub[-2:] if len(sub) >= 5 else sub
    return {
        "intl": "+%s %s %s" % (cc, area, sub),
        "intl0": "+%s (0)%s %s" % (cc, area, sub),
        "intl0b": "+%s (0) %s %s" % (cc, area, sub),
        "intldash": "+%s-%s-%s" % (cc, area, sub),
        "intlgrp": "+%s %s %s" % (cc, area, group(sub, land)),
        "00": "00%s %s %s" % (cc, area, sub),
        "nat": "0%s %s" % (area, sub),
        "natslash": "0%s/%s" % (area, sub),
        "natslash2": "0%s / %s" % (area, sub),
        "natparen": "(0%s) %s" % (area, sub),
        "natdash": "0%s-%s" % (area, sub),
        "natext": "0%s %s" % (area, ext),
        "natgrp": "0%s %s" % (area, group(sub, land)),
        "intlext": "+%s %s %s" % (cc, area, ext),
    }[st]


def mobile(r, land):
    if land == "A":
        return "+43 %s %d" % (r.choice(["664", "650", "660", "676", "699", "681"]), r.randint(1000000, 99999999))
    if land in ("CH", "FL"):
        return "+41 %s %d" % (r.choice(["76", "78", "79"]), r.randint(1000000, 9999999))
    return "+49 %s %d" % (r.choice(["151", "152", "160", "170", "171", "172", "175", "176", "157"]),
                          r.randint(1000000, 99999999))


def fmt_web(r, w, how=None):
    if not w:
        return ""
    bare = re.sub(r"^https?://", "", w)
    how = how or r.choice(["asis", "bare", "bare", "bare", "noslash", "host"])
    if how == "asis":
        return w
    if how == "noslash":
        return w.rstrip("/")
    if how == "host":
        return bare.split("/")[0]
    return bare.rstrip("/") if "/" in bare.rstrip("/") or r.random() < 0.8 else bare


def web_host(w):
    return re.sub(r"^https?://", "", w).split("/")[0] if w else ""


def plz_prefix(r, land, p_prefix):
    if r.random() >= p_prefix:
        return ""
    return r.choice({"D": ["D-", "D-", "D - ", "DE-", "D "], "A": ["A-", "A-", "AT-", "A - "],
                     "CH": ["CH-", "CH-", "CH "], "FL": ["FL-", "FL-", "LI-"]}[land])


def country_name(r, land, english=False, plain=False):
    if plain:
        return {"D": "Deutschland", "A": "Österreich", "CH": "Schweiz", "FL": "Liechtenstein"}[land]
    if english:
        return {"D": "Germany", "A": "Austria", "CH": "Switzerland", "FL": "Liechtenstein"}[land]
    return r.choice({"D": ["Deutschland", "Deutschland", "DEUTSCHLAND", "Germany"],
                     "A": ["Österreich", "Österreich", "ÖSTERREICH", "Austria"],
                     "CH": ["Schweiz", "Schweiz", "SCHWEIZ", "Switzerland"],
                     "FL": ["Liechtenstein", "Fürstentum Liechtenstein", "LIECHTENSTEIN"]}[land])


def iso(land):
    return {"D": "DE", "A": "AT", "CH": "CH", "FL": "LI"}[land]


DOORS = ["/2/15", "/Top 4", "/V", "/II", "/3/12", "/1/7", "/Top 3.06.B", "/4/2", "/Top 11", "/1/3/9"]


def street_of(r, org, door_p=0.25):
    s = org["street"]
    if org["land"] == "A" and "/" not in s and re.search(r"\d[a-z]?$", s) and r.random() < door_p:
        s += r.choice(DOORS)
    return s


def split_street(s):
    m = re.match(r"^(.*?[^\d\s])\s+(\d.*)$", s)
    if not m:
        return None
    return m.group(1), m.group(2)


def person(r, land, title_p=0.3):
    female = r.random() < 0.5
    given = r.choice(GIVEN_F if female else GIVEN_M)
    sur = r.choice(SURNAMES)
    titel = ""
    if r.random() < title_p:
        titel = r.choice(TITLES_A if land == "A" else TITLES_D)
        if female and titel == "Dipl.-Kfm.":
            titel = "Dipl.-Kffr."
    return dict(anrede="Frau" if female else "Herr", titel=titel, given=given, sur=sur,
                name=given + " " + sur, female=female)


def pname(p, anrede=False, titel=True, herrn=False):
    pieces = []
    if anrede:
        pieces.append("Herrn" if herrn and not p["female"] else p["anrede"])
    if titel and p["titel"]:
        pieces.append(p["titel"])
    pieces.append(p["name"])
    return " ".join(pieces)


def category(company, directory=False):
    c = company
    table = [
        (r"Sparkasse|Volksbank|Raiffeisen|Bank", "Bank", "Banken und Sparkassen"),
        (r"Versicherung|Assekuranz", "Versicherungsagentur", "Versicherungen"),
        (r"Hochschule|Universität|Akademie", "Universität", "Hochschulen"),
        (r"[Ss]chule|Gymnasium", "Schule", "Schulen"),
        (r"Polizei", "Polizei", "Polizeidienststellen"),
        (r"Ministerium|Amt\b|amt\b|Bezirkshauptmannschaft|Magistrat|Behörde|Bundes|Landes|Direktion",
         "Behörde", "Behörden und Ämter"),
        (r"[Kk]ammer", "Berufsverband", "Kammern und Verbände"),
        (r"Partei|Grüne|SPD|CDU|FPÖ|ÖVP|NEOS|Volkspartei|Freiheitliche|Demokraten|Linke", "Politische Partei",
         "Parteien"),
        (r"Museum|Bibliothek|Gedenkstätte", "Museum", "Museen und Bibliotheken"),
        (r"Apothek", "Apotheke", "Apotheken"),
        (r"Kirche|Glaubens|Diözese|Bistum", "Religiöse Einrichtung", "Kirchen und Religionsgemeinschaften"),
        (r"e\.\s?V\.|Verein|Verband|Club", "Verein", "Vereine und Verbände"),
        (r"Sanitär|Haustechnik", "Sanitärinstallation", "Sanitärinstallation"),
        (r"Elektro", "Elektroinstallation", "Elektroinstallation"),
        (r"Treuhand|Steuer", "Steuerberatung", "Steuerberatung"),
        (r"Holzbau|Metallbau|Bau\b", "Bauunternehmen", "Bauunternehmen"),
        (r"Druck", "Druckerei", "Druckereien"),
    ]
    for pat, place, dirn in table:
        if re.search(pat, c):
            return dirn if directory else place
    generic = ["Unternehmen", "Onlineshop", "Softwareunternehmen", "Dienstleister", "Großhändler",
               "Unternehmensberatung", "Firmensitz"] if not directory else [
        "Dienstleistungen", "Internet und Onlinedienste", "Handel", "Software", "Unternehmensberatung",
        "Großhandel", "Medien"]
    return generic[sum(map(ord, c)) % len(generic)]


LEGAL = re.compile(r"GmbH|\bAG\b|\bKG\b|\bSE\b|\bUG\b|e\.\s?K\.|mbH|m\.b\.H|GesmbH|\bOG\b|Ltd|SARL|Inc\.|plc")


def register_lines(r, land, n=2, company=None):
    if company is not None and not LEGAL.search(company):
        opts = ["IBAN: %s%02d %04d %04d %04d %04d" % (iso(land) if land != "FL" else "LI", r.randint(10, 99),
                                                      r.randint(1000, 9999), r.randint(0, 9999), r.randint(0, 9999),
                                                      r.randint(0, 9999)),
                "BIC: %s" % r.choice(["GENODEF1S04", "HELADEF1XXX", "RLNWATWW", "BKAUATWW"]),
                "Datenschutzbeauftragte/r: über die oben genannte Anschrift",
                "Aufsichtsbehörde: " + ("Bundesministerium für Inneres" if land == "A" else "Landesverwaltungsamt")]
        return r.sample(opts, min(n, len(opts)))
    if land == "A":
        opts = ["Firmenbuchnummer: FN %d%s" % (r.randint(10000, 599999), r.choice("abdfghikmpstvwxyz")),
                "Firmenbuchgericht: %s" % r.choice(["Handelsgericht Wien", "Landesgericht Linz",
                                                    "Landesgericht Innsbruck", "Landesgericht Salzburg"]),
                "UID-Nr.: ATU%d" % r.randint(10000000, 99999999),
                "IBAN: AT%02d %04d %04d %04d %04d" % (r.randint(10, 99), r.randint(1000, 9999), r.randint(0, 9999),
                                                      r.randint(0, 9999), r.randint(0, 9999)),
                "BIC: %s" % r.choice(["RLNWATWW", "BKAUATWW", "GIBAATWWXXX", "OBKLAT2L"]),
                "Aufsichtsbehörde: Magistrat der Stadt Wien"]
    else:
        opts = ["Registergericht: Amtsgericht %s" % r.choice(["Charlottenburg", "München", "Hamburg",
                                                              "Köln", "Frankfurt am Main", "Stuttgart"]),
                "Registernummer: HRB %d" % r.randint(1000, 299999),
                "Handelsregister: HRB %d B" % r.randint(1000, 299999),
                "USt-IdNr.: DE%d" % r.randint(100000000, 999999999),
                "Umsatzsteuer-Identifikationsnummer gemäß § 27 a UStG: DE%d" % r.randint(100000000, 999999999),
                "IBAN: DE%02d %04d %04d %04d %04d %02d" % (r.randint(10, 99), r.randint(1000, 9999), r.randint(0, 9999),
                                                          r.randint(0, 9999), r.randint(0, 9999), r.randint(0, 99)),
                "BIC: %s" % r.choice(["COBADEFFXXX", "DEUTDEDBXXX", "GENODEF1S04", "HYVEDEMMXXX"]),
                "Steuernummer: %d/%d/%d" % (r.randint(10, 99), r.randint(100, 999), r.randint(10000, 99999))]
    return r.sample(opts, min(n, len(opts)))


COOKIE = [
    "Wir verwenden Cookies, um Ihnen ein optimales Nutzererlebnis zu bieten.\nAlle akzeptieren   Einstellungen",
    "Diese Website nutzt Cookies. Mehr erfahren\nAblehnen\tAlle akzeptieren",
    "🍪 Wir respektieren Ihre Privatsphäre\nNur notwendige Cookies   Alle akzeptieren   Einstellungen",
    "Cookie-Einstellungen\nAkzeptieren",
]
NAV = ["Startseite  Über uns  Leistungen  Karriere  Kontakt",
       "Home | Produkte | Service | Kontakt | Impressum",
       "☰ Menü",
       "Start\nUnternehmen\nAktuelles\nKontakt",
       "Sie sind hier: Startseite › Kontakt",
       "Home > Service > Kontakt"]
HOURS = ["Öffnungszeiten\nMo–Fr: 08:00–17:00 Uhr\nSa: 09:00–12:00 Uhr",
         "Öffnungszeiten: Mo - Do 8.00 - 16.30 Uhr, Fr 8.00 - 13.00 Uhr",
         "Parteienverkehr: Mo–Fr 7:30–12:00",
         "Sprechzeiten\nMontag bis Freitag\t9–12 Uhr\nDonnerstag\t14–18 Uhr",
         "Servicezeiten: werktags von 8 bis 20 Uhr"]


# ---------------------------------------------------------------- record builder
class Rec:
    """Collects the printed forms of the truth fields."""

    def __init__(self, org):
        self.f = dict.fromkeys(KEYS, "")
        self.f["Land"] = org["land"]
        self.skip = set()

    def set(self, **kw):
        for k, v in kw.items():
            self.f[k] = v or ""
        return self

    def contact(self, p, anrede=True, titel=True):
        if p:
            self.f["Anrede_AP1"] = p["anrede"] if anrede else ""
            self.f["Titel_AP1"] = p["titel"] if titel else ""
            self.f["Ansprechpartner1"] = p["name"]
        return self


def lab(r, label, value, seps=(": ", ":\t", "\t", ":\n", "\n", " ")):
    return label + r.choice(seps) + value


def ro(r, p):
    return r.random() < p


# ---------------------------------------------------------------- address layouts
def L_searchhit(r, org):
    rec = Rec(org)
    c = org["company"]
    st = street_of(r, org, 0.15)
    pp = plz_prefix(r, org["land"], 0.1)
    tel = fmt_phone(r, org["phone"], org["land"]) if ro(r, 0.7) else ""
    fax = fmt_phone(r, org["fax"], org["land"]) if org["fax"] and ro(r, 0.3) else ""
    em = org["email"] if ro(r, 0.5) else ""
    host = web_host(org["web"])
    page = r.choice(["impressum", "kontakt", "ueber-uns", "standorte", "datenschutz", "service/kontakt"])
    lines = []
    engine = r.choice(["g", "g", "b", "d", "inline"])
    web = ""
    if engine != "inline" and host:
        title = r.choice(["Impressum - %s" % c, "Kontakt | %s" % c, "%s – Startseite" % c,
                          "Impressum", "Kontakt und Anfahrt", "So erreichen Sie uns"])
        if engine == "g":
            lines += [title, "%s\nhttps://%s › %s" % (c.split(",")[0] if ro(r, .5) else host, host, page.replace("/", " › "))]
            web = "https://" + host
        elif engine == "b":
            lines += [title, "https://%s/%s" % (host, page)]
            web = ""  # a deep link, not the website
        else:
            lines += [title, "%s/%s" % (host, page)]
        if engine == "g" and ro(r, 0.5):
            lines.append("Bewertung: 4,%d · %d Rezensionen" % (r.randint(0, 9), r.randint(3, 900)))
    ort = org["city"]
    after = r.choice([". ", ". ", ", ", " · ", " – ", "; "])
    tel_s = ""
    if tel:
        tel_s = r.choice(["Tel. ", "Telefon: ", "Tel.: ", "Tel ", "Telefon "]) + tel
        if fax:
            tel_s += r.choice([", Fax ", " · Fax: ", ", Telefax "]) + fax
    p = person(r, org["land"]) if ro(r, 0.2) else None
    kind = r.randint(0, 5)
    if kind == 0:
        s = "%s, %s, %s%s %s" % (c, st, pp, org["plz"], ort)
        if tel_s:
            s += after + tel_s + "."
        elif em:
            s += after + "E-Mail: " + em
        else:
            s += "."
    elif kind == 1:
        verb = "in der" if re.search(r"(straße|strasse|gasse|allee|Str\.|str\.)\s", st) else "unter der Anschrift"
        s = "Die %s hat ihren Sitz %s %s in %s%s %s." % (c, verb, st, pp, org["plz"], ort)
        if tel_s:
            s += " Sie erreichen uns " + r.choice(["telefonisch unter ", "unter der Rufnummer "]) + tel + (
                " oder per E-Mail an " + em if em else "") + "."
        elif em:
            s += " Anfragen bitte an " + em + "."
        fax = ""
    elif kind == 2:
        s = "%s %s … Anschrift: %s, %s, %s%s %s%s" % (
            r.choice(["12.03.2024 —", "Impressum.", "Kontakt.", "Angaben gemäß § 5 TMG.", "Anbieter:"]),
            "", c, st, pp, org["plz"], ort, (after + tel_s) if tel_s else "")
        s = re.sub(r"\s{2,}", " ", s) + (" …" if ro(r, 0.6) else "")
    elif kind == 3:
        s = "Bitte senden Sie die Unterlagen an die %s, %s in %s%s %s%s." % (
            c, st, pp, org["plz"], ort, (", " + tel_s) if tel_s else "")
        if p:
            s += " Ihr%s Ansprechpartner%s ist %s." % ("e" if p["female"] else "", "in" if p["female"] else "",
                                                     pname(p, anrede=True))
            rec.contact(p)
        fax = ""
    elif kind == 4:
        s = "%s · %s · %s%s %s%s%s" % (c, st, pp, org["plz"], ort,
                                       (" · " + tel_s) if tel_s else "", (" · " + em) if em else "")
    else:
        s = "Wo finde ich die %s? Die Adresse lautet %s, %s%s %s. %s" % (
            c, st, pp, org["plz"], ort, ("Erreichbar unter " + tel + ".") if tel else "")
        fax = ""
        s = s.rstrip()
    if kind in (0, 2) and ro(r, 0.25) and em:
        s += " E-Mail: " + em
    if kind in (2, 4) and p:
        s += " Ansprechpartner: %s" % pname(p, anrede=True)
        rec.contact(p)
    if kind not in (0, 1, 2, 4) or em not in s:
        em = em if em and em in s else ""
    if not tel_s and kind != 1 and kind != 5:
        tel = ""
    if tel and tel not in s:
        tel = ""
    if fax and fax not in s:
        fax = ""
    lines.append(s)
    if engine == "inline":
        text = s if ro(r, 0.6) else r.choice(["Laut Website: ", "Gefunden: ", "aus dem Impressum -> "]) + s
    else:
        text = "\n".join(lines)
    rec.set(Firmenbez1=c, Strasse=st, plz=org["plz"], Ort=ort, Telefon=tel, Fax=fax, Email=em, Internet=web)
    return text, rec


def L_tsvrow(r, org):
    rec = Rec(org)
    st = street_of(r, org, 0.3)
    p = person(r, org["land"]) if ro(r, 0.45) else None
    tel = fmt_phone(r, org["phone"], org["land"], r.choice(["intl", "nat", "natslash", "intl0", "natext"]))
    fax = fmt_phone(r, org["fax"], org["land"], "intl") if ro(r, 0.5) else ""
    em = org["email"]
    web = fmt_web(r, org["web"], r.choice(["bare", "asis", "host"])) if ro(r, 0.5) else ""
    splitst = split_street(st) if ro(r, 0.35) else None
    cols = []  # (header, value)
    if ro(r, 0.3):
        cols.append((r.choice(["Nr", "ID", "Kd-Nr."]), str(r.randint(1, 20000))))
    if p and ro(r, 0.5):
        cols += [("Anrede", p["anrede"])]
        if p["titel"]:
            cols += [("Titel", p["titel"])]
        cols += [("Vorname", p["given"]), ("Nachname", p["sur"])]
        rec.contact(p)
        rec.skip.add("Ansprechpartner1")
        p_first = r.random() < 0.5
    elif p:
        cols += [("Ansprechpartner", pname(p))]
        rec.contact(p, anrede=False)
        p_first = r.random() < 0.5
    else:
        p_first = False
    comp = [("Firma", org["company"])]
    cols = (cols + comp) if p_first else (comp + cols)
    if splitst:
        cols += [("Straße", splitst[0]), ("Hausnr.", splitst[1])]
        rec.skip.add("Strasse")
    else:
        cols += [("Straße", st)]
    landcol = r.choice(["", "", iso(org["land"]), country_name(r, org["land"])])
    if ro(r, 0.5):
        cols += [("PLZ", org["plz"]), ("Ort", org["city"])]
        if landcol:
            cols += [("Land", landcol)]
    else:
        if landcol:
            cols += [("Land", landcol)]
        cols += [("PLZ", org["plz"]), ("Ort", org["city"])]
    cols += [("Telefon", tel)]
    if ro(r, 0.7):
        cols += [("Fax", fax)]
    else:
        fax = ""
    cols += [("E-Mail", em)]
    if ro(r, 0.7):
        cols += [("Internet", web)]
    else:
        web = ""
    if ro(r, 0.3):
        cols += [("Bemerkung", r.choice(["", "", "Rückruf erbeten", "Neukunde 2024", "Katalog verschickt"]))]
    row = "\t".join(v for _, v in cols)
    text = row
    if ro(r, 0.25):
        text = "\t".join(h for h, _ in cols) + "\r\n" + row
    if ro(r, 0.6):
        text += "\r\n"
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Fax=fax,
            Email=em, Internet=web)
    return text, rec


def csvq(v, q):
    if q == "all" or (q == "need" and (";" in v or '"' in v)):
        return '"' + v.replace('"', '""') + '"'
    return v


def L_csvrow(r, org):
    rec = Rec(org)
    st = street_of(r, org, 0.3)
    p = person(r, org["land"]) if ro(r, 0.4) else None
    q = r.choice(["all", "need", "need"])
    tel = fmt_phone(r, org["phone"], org["land"], r.choice(["intl", "00", "nat", "natslash"]))
    fax = fmt_phone(r, org["fax"], org["land"], "intl")
    em = org["email"]
    web = fmt_web(r, org["web"], r.choice(["asis", "bare"]))
    schema = r.choice(["crm", "shop", "plain", "plain"])
    if schema == "crm":
        hdr = ["Firma", "Ansprechpartner", "Strasse", "PLZ", "Ort", "Land", "Telefon", "Fax", "E-Mail", "Web"]
        if not p:
            p = person(r, org["land"])
        vals = [org["company"], pname(p), st, org["plz"], org["city"], iso(org["land"]), tel, fax, em, web]
        rec.contact(p, anrede=False)
    elif schema == "shop":
        hdr = ["Kundennummer", "Anrede", "Vorname", "Nachname", "Firma", "Straße", "PLZ", "Ort", "Land", "Telefon", "E-Mail"]
        if p:
            vals = [str(r.randint(10000, 99999)), p["anrede"], p["given"], p["sur"]]
            rec.contact(p, titel=False)
            rec.skip.add("Ansprechpartner1")
        else:
            vals = [str(r.randint(10000, 99999)), "Firma", "", ""]
        vals += [org["company"], st, org["plz"], org["city"], country_name(r, org["land"]), tel, em]
        fax = web = ""
    else:
        hdr = ["Name", "Straße", "PLZ", "Ort", "Telefon", "Telefax", "E-Mail", "Homepage"]
        vals = [org["company"], st, org["plz"], org["city"], tel, fax, em, web]
        if ro(r, 0.3):
            hdr, vals = hdr[:5] + hdr[6:7], vals[:5] + vals[6:7]
            fax = web = ""
    line = ";".join(csvq(v, q) for v in vals)
    text = line
    if ro(r, 0.3):
        text = ";".join(csvq(h, q) for h in hdr) + "\n" + line
    if ro(r, 0.3):
        text = text.replace("\n", "\r\n") + "\r\n"
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Fax=fax,
            Email=em, Internet=web)
    return text, rec


def vesc(v, ver):
    if ver == "2.1":
        return v.replace(";", "\\;")
    return v.replace("\\", "\\\\").replace(",", "\\,").replace(";", "\\;")


def fold(line, ver):
    if ver == "2.1" or len(line.encode("utf-8")) <= 75:
        return [line]
    out = []
    cur = ""
    for ch in line:
        if len((cur + ch).encode("utf-8")) > (75 if not out else 74):
            out.append(cur)
            cur = ch
        else:
            cur += ch
    out.append(cur)
    return [out[0]] + [" " + x for x in out[1:]]


def L_vcard(r, org):
    rec = Rec(org)
    ver = r.choice(["2.1", "3.0", "3.0", "4.0"])
    st = street_of(r, org, 0.2)
    p = person(r, org["land"]) if ro(r, 0.7) else None
    tel = fmt_phone(r, org["phone"], org["land"], r.choice(["intl", "intl", "nat", "intldash"]))
    fax = fmt_phone(r, org["fax"], org["land"], "intl") if ro(r, 0.7) else ""
    mob = mobile(r, org["land"]) if p and ro(r, 0.3) else ""
    em = org["email"]
    web = fmt_web(r, org["web"], r.choice(["asis", "asis", "bare"]))
    dept = r.choice(DEPARTMENTS) if ro(r, 0.15) else ""
    L = ["BEGIN:VCARD", "VERSION:" + ver]
    if p:
        pre = p["titel"]
        if ro(r, 0.3):
            pre = (p["anrede"] + " " + pre).strip()
            rec.contact(p)
        else:
            rec.contact(p, anrede=False)
        L.append("N:%s;%s;;%s;" % (vesc(p["sur"], ver), vesc(p["given"], ver), pre))
        L.append("FN:" + vesc(pname(p), ver))
    else:
        if ver != "4.0":
            L.append("N:;;;;")
        L.append("FN:" + vesc(org["company"], ver))
    L.append("ORG:" + vesc(org["company"], ver) + (";" + vesc(dept, ver) if dept else ""))
    if p and ro(r, 0.5):
        L.append("TITLE:" + vesc(r.choice(ROLES), ver))
    cn = country_name(r, org["land"]) if ro(r, 0.6) else ""
    adr = ";;%s;%s;;%s;%s" % (vesc(st, ver), vesc(org["city"], ver), org["plz"], vesc(cn, ver))
    if ver == "2.1":
        L.append("ADR;WORK;CHARSET=UTF-8:" + adr if re.search(r"[^\x00-\x7f]", adr) else "ADR;WORK:" + adr)
        if tel:
            L.append("TEL;WORK;VOICE:" + tel)
        if fax:
            L.append("TEL;WORK;FAX:" + fax)
        if mob:
            L.append("TEL;CELL:" + mob)
        if em:
            L.append("EMAIL;INTERNET;WORK:" + em)
        if web:
            L.append("URL;WORK:" + web)
    elif ver == "3.0":
        L.append("ADR;TYPE=WORK:" + adr if ro(r, 0.5) else "ADR;TYPE=work,postal:" + adr)
        if tel:
            L.append(r.choice(["TEL;TYPE=WORK,VOICE:", "TEL;TYPE=work:", "TEL;TYPE=WORK:"]) + tel)
        if fax:
            L.append("TEL;TYPE=WORK,FAX:" + fax)
        if mob:
            L.append("TEL;TYPE=CELL:" + mob)
        if em:
            L.append("EMAIL;TYPE=INTERNET,WORK:" + em)
        if web:
            L.append("URL:" + web)
    else:
        if tel and ro(r, 0.5):
            tel = fmt_phone(r, org["phone"], org["land"], "intldash")
            L.append('TEL;TYPE="work,voice";VALUE=uri:tel:' + tel)
        elif tel:
            L.append("TEL;TYPE=work;VALUE=text:" + tel)
        if fax:
            L.append('TEL;TYPE="work,fax":' + fax)
        if mob:
            L.append('TEL;TYPE="cell":' + mob)
        if em:
            L.append("EMAIL;TYPE=work:" + em)
        L.append("ADR;TYPE=work:" + adr)
        if web:
            L.append("URL:" + web)
    if ro(r, 0.3):
        L.append("NOTE:" + vesc(r.choice(["Kontakt von Messe 2023", "bitte nur vormittags anrufen",
                                          "Rechnungen an die Buchhaltung, Kopie an Zentrale"]), ver))
    if ver != "2.1" and ro(r, 0.4):
        L.append("REV:2024%02d%02dT%02d%02d%02dZ" % (r.randint(1, 12), r.randint(1, 28), r.randint(0, 23),
                                                     r.randint(0, 59), r.randint(0, 59)))
    L.append("END:VCARD")
    if ver == "2.1":
        L = [re.sub(r"^([A-Z]+)(;[^:]*)?:", lambda m: m.group(0) if "CHARSET" in m.group(0) else
                    m.group(1) + (m.group(2) or "") + ";CHARSET=UTF-8:", x, count=1)
             if re.search(r"[^\x00-\x7f]", x) else x for x in L]
    out = []
    for x in L:
        out += fold(x, ver)
    text = "\r\n".join(out) + ("\r\n" if ro(r, 0.7) else "")
    if ro(r, 0.2):
        text = text.replace("\r\n", "\n")
    rec.set(Firmenbez1=org["company"], FirmenBez2=dept, Strasse=st, plz=org["plz"], Ort=org["city"],
            Telefon=tel or mob, Fax=fax, Email=em, Internet=web)
    return text, rec


def L_mailcard(r, org):
    rec = Rec(org)
    st = street_of(r, org, 0.25)
    p = person(r, org["land"]) if ro(r, 0.6) else None
    tel = fmt_phone(r, org["phone"], org["land"])
    fax = fmt_phone(r, org["fax"], org["land"]) if ro(r, 0.6) else ""
    mob = mobile(r, org["land"]) if p and ro(r, 0.4) else ""
    em = org["email"]
    if em and ro(r, 0.15):
        em = em[0].upper() + em[1:]
    web = fmt_web(r, org["web"])
    prog = r.choice(["outlook", "outlook", "thunderbird", "apple", "webmail"])
    L = []
    if prog == "outlook":
        if p:
            L.append("Vollständiger Name:\t" + pname(p))
            rec.contact(p, anrede=False)
            if ro(r, 0.5):
                L.append("Anzeigename:\t%s (%s)" % (p["name"], em or p["name"]))
        else:
            L.append("Anzeigename:\t" + org["company"])
        L.append("Firma:\t" + org["company"])
        if p and ro(r, 0.5):
            L.append("Position:\t" + r.choice(ROLES))
        if tel:
            L.append(r.choice(["Geschäftlich:\t", "Telefon geschäftlich:\t", "Geschäftlich:  "]) + tel)
        if fax:
            L.append(r.choice(["Fax geschäftlich:\t", "Fax (geschäftlich):\t"]) + fax)
        if mob:
            L.append("Mobiltelefon:\t" + mob)
        if em:
            L.append("E-Mail:\t" + em)
        if web:
            L.append("Webseite:\t" + web)
        adr = [st, "%s %s" % (org["plz"], org["city"])]
        if ro(r, 0.5):
            adr.append(country_name(r, org["land"]))
        if ro(r, 0.5):
            L.append("Adresse geschäftlich:\t" + "\n".join(adr))
        else:
            L.append("Geschäftlich:\n" + "\n".join(adr))
    elif prog == "thunderbird":
        if p:
            L.append(pname(p))
            rec.contact(p, anrede=False)
        L.append(org["company"])
        if em:
            L.append(em)
        L.append("")
        L.append(r.choice(["Dienstlich", "Arbeit", "Geschäftlich"]))
        L.append(st)
        L.append("%s %s" % (org["plz"], org["city"]))
        if ro(r, 0.5):
            L.append(country_name(r, org["land"]))
        L.append("")
        if tel:
            L.append(r.choice(["Dienstlich:", "Arbeit:", "Dienstlich"]) + r.choice([" ", "\t", "\n"]) + tel)
        if fax:
            L.append(r.choice(["Fax:", "Fax"]) + r.choice([" ", "\t", "\n"]) + fax)
        if mob:
            L.append(r.choice(["Mobil:", "Handy:"]) + " " + mob)
        if web:
            L.append(r.choice(["Webseite:", "Website:"]) + " " + web)
    elif prog == "apple":
        if p:
            L.append(pname(p))
            rec.contact(p, anrede=False)
            if ro(r, 0.5):
                L.append(r.choice(ROLES))
        L.append(org["company"])
        if tel:
            L.append("Arbeit\t" + tel)
        if fax:
            L.append("Fax (Arbeit)\t" + fax)
        if mob:
            L.append("Mobil\t" + mob)
        if em:
            L.append("Arbeit\t" + em)
        if web:
            L.append("Homepage\t" + web)
        cn = country_name(r, org["land"]) if ro(r, 0.7) else ""
        L.append("Arbeit\t" + st + "\n" + "%s %s" % (org["plz"], org["city"]) + ("\n" + cn if cn else ""))
    else:
        if p:
            L.append(pname(p))
            rec.contact(p, anrede=False)
        L.append(org["company"] + ("\n" + r.choice(ROLES) if p and ro(r, 0.3) else ""))
        L.append("")
        L.append("Kontaktdaten")
        if em:
            L.append("✉ " + em + (" • Arbeit" if ro(r, 0.5) else ""))
        if tel:
            L.append("📞 " + tel + " • " + r.choice(["Arbeit", "Geschäftlich"]))
        if fax:
            L.append("📠 " + fax + " • Fax (geschäftlich)")
        if mob:
            L.append("📱 " + mob + " • Mobil")
        L.append("📍 %s, %s %s%s • Arbeit" % (st, org["plz"], org["city"],
                                             (", " + country_name(r, org["land"])) if ro(r, 0.5) else ""))
        if web:
            L.append("🔗 " + web)
    text = "\n".join(L)
    if prog == "outlook" or ro(r, 0.3):
        text = text.replace("\n", "\r\n")
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"],
            Telefon=tel or mob, Fax=fax, Email=em, Internet=web)
    return text, rec


def L_webform(r, org):
    rec = Rec(org)
    st = street_of(r, org, 0.3)
    p = person(r, org["land"]) if ro(r, 0.55) else None
    eng = ro(r, 0.15)
    mode = r.choice([": ", ":\t", "\t", ":\n", "\n", "*:\n", ": "])
    star = "*" if ro(r, 0.3) and not mode.startswith("*") else ""
    tel = fmt_phone(r, org["phone"], org["land"]) if ro(r, 0.8) else ""
    fax = fmt_phone(r, org["fax"], org["land"]) if ro(r, 0.3) else ""
    em = org["email"]
    if em and ro(r, 0.12):
        em = em[0].upper() + em[1:]
    web = fmt_web(r, org["web"]) if ro(r, 0.3) else ""
    F = []

    def add(label, val):
        F.append(label + (star if label[-1] != ")" else "") + mode + val)

    if ro(r, 0.4):
        F.append(r.choice(["Ihre Kontaktdaten", "Rechnungsanschrift", "Angaben zum Auftraggeber",
                           "Your details", "Schritt 2 von 4: Adresse"]))
    if p:
        if eng:
            add("Salutation", p["anrede"])
            if p["titel"]:
                add("Title", p["titel"])
            add("First name", p["given"])
            add("Last name", p["sur"])
        else:
            add("Anrede", p["anrede"])
            if p["titel"] or ro(r, 0.3):
                add("Titel", p["titel"])
            add("Vorname", p["given"])
            add("Nachname", p["sur"])
        rec.contact(p)
        rec.skip.add("Ansprechpartner1")
    add("Company" if eng else r.choice(["Firma", "Firma / Organisation", "Unternehmen", "Institution"]),
        org["company"])
    sp = split_street(st) if ro(r, 0.6) else None
    if sp:
        add("Street" if eng else r.choice(["Straße", "Strasse"]), sp[0])
        add("No." if eng else r.choice(["Nr.", "Hausnummer", "Hausnr."]), sp[1])
        rec.skip.add("Strasse")
    else:
        add("Street address" if eng else r.choice(["Straße und Hausnummer", "Straße / Nr.", "Anschrift"]), st)
    if ro(r, 0.5):
        add("ZIP / City" if eng else "PLZ, Ort", "%s %s" % (org["plz"], org["city"]))
    else:
        add("Postcode" if eng else r.choice(["PLZ", "Postleitzahl"]), org["plz"])
        add("City" if eng else "Ort", org["city"])
    if ro(r, 0.6):
        add("Country" if eng else "Land", country_name(r, org["land"], english=eng))
    if tel:
        add("Phone" if eng else r.choice(["Telefon", "Telefonnummer", "Tel."]), tel)
    if fax:
        add("Fax" if eng else "Telefax", fax)
    if em:
        add("E-mail" if eng else r.choice(["E-Mail", "E-Mail-Adresse"]), em)
    if web:
        add("Website" if eng else "Webseite", web)
    if ro(r, 0.3):
        add("Message" if eng else "Nachricht", r.choice(["Bitte um Rückruf.", "Angebot für 20 Stück erbeten",
                                                         "", "Lieferung bitte an Tor 3"]))
    sep = "\n\n" if mode.endswith("\n") and ro(r, 0.4) else "\n"
    text = sep.join(F)
    if ro(r, 0.3):
        text = text.replace("\n", "\r\n")
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Fax=fax,
            Email=em, Internet=web)
    return text, rec


def L_imprint(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.3)
    pp = plz_prefix(r, land, 0.2)
    tel = fmt_phone(r, org["phone"], land)
    fax = fmt_phone(r, org["fax"], land)
    em = org["email"]
    if em and ro(r, 0.1):
        em = em[0].upper() + em[1:]
    web = fmt_web(r, org["web"]) if ro(r, 0.5) else ""
    L = []
    if ro(r, 0.25):
        L += [r.choice(COOKIE), ""]
    if ro(r, 0.3):
        L += [r.choice(NAV), ""]
    if land == "A":
        L.append(r.choice(["Impressum", "Impressum & Offenlegung", "Offenlegung gemäß § 25 MedienG",
                           "Informationspflicht laut § 5 ECG"]))
    else:
        L.append(r.choice(["Impressum", "Impressum", "IMPRESSUM", "Angaben gemäß § 5 TMG", "Anbieterkennzeichnung"]))
        if ro(r, 0.4):
            L += ["", "Angaben gemäß § 5 DDG" if ro(r, 0.5) else "Angaben gemäß § 5 TMG"]
    L.append("")
    label = r.choice(["", "", "", "Anbieter:", "Medieninhaber und Herausgeber:", "Diensteanbieter:"])
    if label:
        if ro(r, 0.5):
            L.append(label)
            L.append(org["company"])
        else:
            L.append(label + " " + org["company"])
    else:
        L.append(org["company"])
    L.append(st)
    L.append("%s%s %s" % (pp, org["plz"], org["city"]))
    if ro(r, 0.4):
        L.append(country_name(r, land))
    L.append("")
    p = None
    if ro(r, 0.35):
        p = person(r, land)
        wa = ro(r, 0.5)
        L.append(r.choice(["Vertreten durch:", "Geschäftsführung:", "Vertretungsberechtigt:", "Ansprechpartner:"])
                 + r.choice(["\n", " "]) + pname(p, anrede=wa, herrn=ro(r, 0.5)))
        rec.contact(p, anrede=wa)
        L.append("")
    style = r.choice(["same", "tab", "above", "short"])
    contact = []
    for lab_de, lab_s, v in (("Telefon", "T", tel), ("Telefax", "F", fax), ("E-Mail", "E", em), ("Internet", "W", web)):
        if not v:
            continue
        if style == "same":
            contact.append(r.choice([lab_de + ": ", lab_de + " "]) + v)
        elif style == "tab":
            contact.append(lab_de + ":\t" + v)
        elif style == "above":
            contact.append(lab_de + "\n" + v)
        else:
            contact.append(lab_s + " " + v)
    L += contact
    L.append("")
    L += register_lines(r, land, r.randint(1, 4), org["company"])
    if ro(r, 0.3):
        L += ["", r.choice(["Haftung für Inhalte", "Streitschlichtung", "Haftungsausschluss"]),
              r.choice(["Die Europäische Kommission stellt eine Plattform zur Online-Streitbeilegung (OS) bereit.",
                        "Als Diensteanbieter sind wir gemäß § 7 Abs.1 TMG für eigene Inhalte verantwortlich.",
                        "Trotz sorgfältiger inhaltlicher Kontrolle übernehmen wir keine Haftung für externe Links."])]
    text = "\n".join(L)
    if ro(r, 0.4):
        text = text.replace("\n", "\r\n")
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Fax=fax,
            Email=em, Internet=web)
    return text, rec


def L_signature(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.3)
    pp = plz_prefix(r, land, 0.2)
    p = person(r, land) if ro(r, 0.9) else None
    tel = fmt_phone(r, org["phone"], land) if ro(r, 0.85) else ""
    fax = fmt_phone(r, org["fax"], land) if ro(r, 0.5) else ""
    mob = mobile(r, land) if p and ro(r, 0.45) else ""
    em = org["email"]
    if em and ro(r, 0.12):
        em = em[0].upper() + em[1:]
    web = fmt_web(r, org["web"])
    dept = r.choice(DEPARTMENTS) if ro(r, 0.15) else ""
    L = []
    if ro(r, 0.4):
        L += [r.choice(["Hi,", "Hallo,", "Hallo zusammen,", "Sehr geehrte Damen und Herren,", "Guten Tag,"]), "",
              r.choice(["anbei wie besprochen das Angebot.", "vielen Dank für Ihre Anfrage.",
                        "bitte beachten Sie unsere neue Anschrift ab 1. Juli:",
                        "kurze Rückmeldung: die Ware ist unterwegs."]), ""]
    L.append(r.choice(["Mit freundlichen Grüßen", "Viele Grüße", "Beste Grüße", "Freundliche Grüße",
                       "Liebe Grüße aus " + org["city"], "Best regards", "MfG"]))
    if p:
        ia = ro(r, 0.15)
        L.append(("i. A. " if ia else "") + pname(p))
        rec.contact(p, anrede=False)
        if ro(r, 0.6):
            L.append(r.choice(ROLES))
    sep = r.choice(["\n", "\n", " | ", " · ", ", "])
    L.append(r.choice(["", "--", "__________________________", "-- "]))
    L.append(org["company"])
    if dept:
        L.append(dept)
    L.append(st + sep + pp + org["plz"] + " " + org["city"])
    lab_t, lab_f, lab_m = r.choice([("T", "F", "M"), ("Tel.", "Fax", "Mobil"), ("Tel:", "Fax:", "Mobil:"),
                                    ("Fon", "Fax", "Handy"), ("phone", "fax", "mobile"), ("☎", "📠", "📱"),
                                    ("Telefon:", "Telefax:", "Mobil:")])
    cl = []
    if tel:
        cl.append(lab_t + " " + tel)
    if fax:
        cl.append(lab_f + " " + fax)
    if mob:
        cl.append(lab_m + " " + mob)
    if cl:
        L.append(r.choice(["\n", " | ", "  "]).join(cl))
    ew = [x for x in ((r.choice(["", "E ", "E-Mail: ", "mail: "]) + em) if em else "",
                      (r.choice(["", "W ", "Web: "]) + web) if web else "") if x]
    if ew:
        L.append(r.choice(["\n", " | "]).join(ew))
    if ro(r, 0.5):
        L += ["", r.choice(register_lines(r, land, 3, org["company"]) + [
            "Diese E-Mail kann vertrauliche Informationen enthalten. Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte sofort den Absender.",
            "🌱 Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.",
            "Sitz der Gesellschaft: " + org["city"]])]
    text = "\n".join(L)
    text = re.sub(r"\n{3,}", "\n\n", text)
    if ro(r, 0.35):
        text = text.replace("\n", "\r\n")
    rec.set(Firmenbez1=org["company"], FirmenBez2=dept, Strasse=st, plz=org["plz"], Ort=org["city"],
            Telefon=tel or mob, Fax=fax, Email=em, Internet=web)
    return text, rec


def L_placecard(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.3)
    tel = fmt_phone(r, org["phone"], land, r.choice(["nat", "natgrp", "intl", "nat"]))
    web = fmt_web(r, org["web"], r.choice(["host", "host", "bare"]))
    cat = category(org["company"])
    L = [org["company"]]
    n_rev = r.randint(1, 2500)
    rating = "%d,%d" % (r.randint(2, 4), r.randint(0, 9))
    stars = "★" * int(rating[0]) + "☆" * (5 - int(rating[0]))
    L.append(r.choice(["%s %s (%d)" % (rating, stars, n_rev), "%s\n%s\n(%d)" % (rating, stars, n_rev),
                       "%s · %d Rezensionen" % (rating, n_rev), "%s(%d)" % (rating, n_rev)]))
    L.append(r.choice([cat, cat + " · ♿", cat + " in " + org["city"]]))
    if ro(r, 0.6):
        L.append(r.choice(["Route\tSpeichern\tIn der Nähe\tAn Smartphone senden\tTeilen",
                           "Route planen  Speichern  Teilen", "Übersicht  Rezensionen  Info",
                           "Route planen"]))
    if ro(r, 0.3):
        L.append(r.choice(["Dienstleistungen vor Ort", "Kein Online-Termin", "Identifiziert sich als frauengeführt"]))
    ico = r.choice(["emoji", "none", "pua"])
    addr = "%s, %s%s%s" % (st, org["plz"], NBSP if ro(r, 0.3) else " ", org["city"])
    if ro(r, 0.3):
        addr += ", " + country_name(r, land, plain=True)
    hours = r.choice(["Geöffnet ⋅ Schließt um 17:00", "Geschlossen ⋅ Öffnet um 08:00 Mo",
                      "Schließt bald ⋅ 16:30", "24 Stunden geöffnet"])
    items = [("📍", addr), ("🕒", hours)]
    if web:
        items.append(("🌐", web))
    if tel:
        items.append(("📞", tel))
    items.append(("➕", "Plus Code: %s+%s %s" % (r.choice(["9F4M", "8FWR", "9C4W", "8FVC"]),
                                                r.choice(["Q2", "W5", "2H", "X8"]), org["city"])))
    if ro(r, 0.5):
        items.append(("✏️", "Änderung vorschlagen"))
    for icon, v in items:
        if ico == "emoji":
            L.append(icon + " " + v)
        elif ico == "pua":
            L.append("\ue0c8\n" + v if icon == "📍" else v)
        else:
            L.append(v)
    if ro(r, 0.3):
        L += ["Fragen und Antworten", "Frage stellen"]
    text = "\n".join(L)
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Internet=web)
    return text, rec


def L_directory(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.35)
    tel = fmt_phone(r, org["phone"], land, r.choice(["nat", "natslash", "natparen", "natgrp", "nat"]))
    fax = fmt_phone(r, org["fax"], land, "nat") if ro(r, 0.3) else ""
    em = org["email"] if ro(r, 0.3) else ""
    web = fmt_web(r, org["web"], "host") if ro(r, 0.4) else ""
    L = []
    num = "%d. " % r.randint(1, 40) if ro(r, 0.5) else ""
    if ro(r, 0.2):
        L.append(r.choice(["Treffer %d von %d" % (r.randint(1, 9), r.randint(10, 300)), "Anzeige",
                           "Premium-Eintrag"]))
    L.append(num + org["company"])
    L.append(category(org["company"], directory=True))
    if ro(r, 0.3):
        L.append(r.choice(["★★★★☆ %d Bewertungen" % r.randint(1, 90), "Noch keine Bewertungen",
                           "4,%d (%d)" % (r.randint(0, 9), r.randint(1, 60))]))
    dist = "%d,%d km" % (r.randint(0, 25), r.randint(0, 9))
    district = r.choice(["", "", "", " (Mitte)", " (Innenstadt)", " - Zentrum", ", " + dist])
    form = r.choice(["oneline", "oneline", "two", "two_dist"])
    if form == "oneline":
        L.append("%s, %s %s%s" % (st, org["plz"], org["city"], district))
    else:
        L.append(st)
        L.append("%s %s%s" % (org["plz"], org["city"], district))
        if form == "two_dist" and "km" not in district:
            L.append(dist)
    if tel:
        L.append(r.choice(["☎ ", "Tel.: ", "Telefon: ", "", "📞 "]) + tel)
    if fax:
        L.append("Fax: " + fax)
    if em:
        L.append(r.choice(["E-Mail: ", "✉ "]) + em)
    if web:
        L.append(web)
    if ro(r, 0.6):
        L.append(r.choice(["Route planen | Webseite | E-Mail", "Route planen", "Route  Anrufen  Merken",
                           "Karte anzeigen · Route berechnen", "Mehr Details"]))
    if ro(r, 0.4):
        L.append(r.choice(["Jetzt geöffnet", "Geschlossen – öffnet morgen um 8:00", "Öffnungszeiten anzeigen"]))
    text = "\n".join(L)
    if ro(r, 0.3):
        text = "\n" + text + "\n"
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Fax=fax,
            Email=em, Internet=web)
    return text, rec


def L_invoice(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.35)
    pp = plz_prefix(r, land, 0.3)
    dept = r.choice(DEPARTMENTS) if ro(r, 0.3) else ""
    p = person(r, land) if ro(r, 0.55) else None
    kind = r.choice(["Rechnungsadresse", "Lieferadresse", "Rechnungsempfänger:", "Lieferschein", "Rechnung",
                     "Empfänger", "window"])
    L = []
    if kind in ("Lieferschein", "Rechnung"):
        L += [kind, "Nr. %s-%05d" % (r.choice(["2024", "RE", "LS", "2023"]), r.randint(1, 99999)), ""]
    elif kind != "window":
        L.append(kind if ro(r, 0.6) else kind.upper())
    L.append(org["company"])
    if dept:
        L.append(dept)
    if p:
        form = r.choice(["zhd", "zhd2", "zuh", "attn", "herrn", "plain"])
        if form == "zhd":
            L.append("z. Hd. " + pname(p, anrede=True, herrn=True))
            rec.contact(p)
        elif form == "zhd2":
            L.append("z. Hd.")
            L.append(pname(p, anrede=True, herrn=True))
            rec.contact(p)
        elif form == "zuh":
            L.append("zu Händen")
            L.append(pname(p, anrede=ro(r, 0.7), herrn=True))
            rec.contact(p, anrede=L[-1].startswith(("Herr", "Frau")))
        elif form == "attn":
            L.append("Attn. " + pname(p, anrede=ro(r, 0.5)))
            rec.contact(p, anrede=L[-1].split()[1] in ("Herr", "Frau"))
        elif form == "herrn":
            L.append("Herrn" if not p["female"] else "Frau")
            L.append(pname(p))
            rec.contact(p)
        else:
            L.append(pname(p, anrede=True, herrn=True))
            rec.contact(p)
    L.append(st)
    L.append("%s%s %s" % (pp, org["plz"], org["city"]))
    if ro(r, 0.3) or (land != "D" and ro(r, 0.5)):
        L.append(country_name(r, land).upper() if ro(r, 0.5) else country_name(r, land))
    tel = ""
    if ro(r, 0.2) and org["phone"]:
        tel = fmt_phone(r, org["phone"], land)
        L.append("Tel. " + tel)
    L.append("")
    noise = ["Kundennummer: %d" % r.randint(10000, 99999),
             "Rechnungsdatum: %02d.%02d.2024" % (r.randint(1, 28), r.randint(1, 12)),
             "Lieferdatum: %02d.%02d.2024" % (r.randint(1, 28), r.randint(1, 12)),
             "Ihre Bestellung vom %02d.%02d.2024" % (r.randint(1, 28), r.randint(1, 12)),
             "Pos.\tArtikel\tMenge\tEinzelpreis\tGesamt",
             "1\tKopierpapier A4, 80 g\t10\t4,99 €\t49,90 €",
             "Zahlbar innerhalb von 14 Tagen ohne Abzug.",
             "Bestellnummer: PO-%d" % r.randint(100000, 999999),
             "Seite 1 von 1"]
    L += r.sample(noise, r.randint(1, 4))
    text = "\n".join(L)
    if ro(r, 0.4):
        text = text.replace("\n", "\r\n")
    rec.set(Firmenbez1=org["company"], FirmenBez2=dept, Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel)
    return text, rec


def L_chat(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.3)
    who = r.choice(CHAT_NAMES)
    hh, mm = r.randint(7, 19), r.randint(0, 59)
    app = r.choice(["teams", "whatsapp", "slack", "plain"])
    if app == "teams":
        head = "[%02d:%02d] %s: " % (hh, mm, who)
    elif app == "whatsapp":
        head = "[%02d.%02d.24, %02d:%02d:%02d] %s: " % (r.randint(1, 28), r.randint(1, 12), hh, mm, r.randint(0, 59), who)
    elif app == "slack":
        head = "%s  %02d:%02d\n" % (who, hh, mm)
    else:
        head = "%s, %02d:%02d\n" % (who, hh, mm)
    intro = r.choice(["hier die Adresse:", "kannst du das bitte an diese Adresse schicken?", "Lieferadresse:",
                      "neue Anschrift vom Kunden 👇", "für die Rechnung:", "da müssen wir morgen hin",
                      "Adresse für den Kurier", "bitte im CRM anlegen:"])
    tel = fmt_phone(r, org["phone"], land) if ro(r, 0.4) else ""
    em = org["email"] if ro(r, 0.25) else ""
    if em and ro(r, 0.3):
        em = em[0].upper() + em[1:]
    p = person(r, land, 0.2) if ro(r, 0.3) else None
    emo = r.choice(["👍", "🙏", "😊", "✅", "📦", "🚚", ""])
    oneline = ro(r, 0.4)
    if oneline:
        body = "%s, %s, %s %s" % (org["company"], st, org["plz"], org["city"])
        if p:
            body = r.choice(["z. Hd. ", "Ansprechpartner ", "an "]) + pname(p, anrede=True, herrn=True) + ", " + body
            rec.contact(p)
        if tel:
            body += r.choice([", Tel ", " – tel. ", " (Tel. "]) + tel
            if body.endswith(tel) and "(Tel. " in body:
                body += ")"
        s = head + intro + " " + body + (" " + emo if emo else "")
        if em:
            s += "\nMail: " + em
    else:
        lines = [head + intro]
        lines.append(org["company"])
        if p:
            lines.append(r.choice(["z. Hd. ", "Attn. ", ""]) + pname(p, anrede=True, herrn=True))
            rec.contact(p)
        lines.append(st)
        lines.append("%s %s%s" % (org["plz"], org["city"], (" " + emo) if emo and ro(r, 0.5) else ""))
        if tel:
            lines.append(r.choice(["Tel. ", "☎️ ", "tel: ", "📞"]) + tel)
        if em:
            lines.append(em)
        if emo and emo not in lines[-1] and emo not in lines[-2]:
            lines.append(emo)
        s = "\n".join(lines)
    if ro(r, 0.4):
        s += "\n" + r.choice(["[%02d:%02d] Du: ok, mach ich" % (hh, (mm + 2) % 60), "✓✓", "Gesendet",
                              "(bearbeitet)", "%s hat mit 👍 reagiert" % r.choice(CHAT_NAMES)])
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Email=em)
    return s, rec


def L_profile(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.3)
    p = person(r, land, 0.3)
    role = r.choice(ROLES)
    tel = fmt_phone(r, org["phone"], land) if ro(r, 0.7) else ""
    mob = mobile(r, land) if ro(r, 0.3) else ""
    fax = fmt_phone(r, org["fax"], land) if ro(r, 0.2) else ""
    em = org["email"] if ro(r, 0.6) else ""
    web = fmt_web(r, org["web"]) if ro(r, 0.4) else ""
    L = [pname(p)]
    if ro(r, 0.4):
        L.append(r.choice(["(Sie/Ihr)", "· 2.", "Premium", "she/her" if p["female"] else "he/him"]))
    L.append("%s %s %s" % (role, r.choice(["bei", "|", "@"]), org["company"]) if ro(r, 0.7) else role)
    L.append("%s, %s%s" % (org["city"], country_name(r, land), r.choice(["", " · Kontaktinfo"])))
    L.append(r.choice(["500+ Kontakte", "%d Kontakte" % r.randint(30, 499), "%d Follower" % r.randint(50, 9000)]))
    if ro(r, 0.6):
        L.append(r.choice(["Vernetzen  Nachricht  Mehr", "Kontakt hinzufügen", "Folgen"]))
    L.append("")
    L.append(r.choice(["Geschäftliche Kontaktdaten", "Kontaktinformationen", "Berufserfahrung", "Aktuelle Position"]))
    if L[-1] in ("Berufserfahrung", "Aktuelle Position"):
        L.append(role)
        L.append(org["company"] + r.choice(["", " · Vollzeit"]))
        L.append("seit %02d/20%02d" % (r.randint(1, 12), r.randint(5, 23)))
        L.append("")
        L.append("Geschäftliche Kontaktdaten")
    L.append(org["company"])
    L.append(st)
    L.append("%s %s" % (org["plz"], org["city"]))
    if ro(r, 0.5):
        L.append(country_name(r, land))
    if tel:
        L.append(r.choice(["Telefon ", "Telefon: ", "Tel. ", "Telefon\n"]) + tel)
    if fax:
        L.append("Fax " + fax)
    if mob:
        L.append(r.choice(["Mobil ", "Mobiltelefon: ", "Handy "]) + mob)
    if em:
        L.append(r.choice(["E-Mail ", "E-Mail: ", ""]) + em)
    if web:
        L.append(r.choice(["Website ", "Webseite: ", ""]) + web)
    rec.contact(p, anrede=False)
    text = "\n".join(L)
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel or mob,
            Fax=fax, Email=em, Internet=web)
    return text, rec


def L_contactpage(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.3)
    pp = plz_prefix(r, land, 0.15)
    tel = fmt_phone(r, org["phone"], land)
    fax = fmt_phone(r, org["fax"], land) if ro(r, 0.8) else ""
    em = org["email"]
    if em and ro(r, 0.15):
        em = em[0].upper() + em[1:]
    web = fmt_web(r, org["web"]) if ro(r, 0.3) else ""
    L = []
    if ro(r, 0.35):
        L += [r.choice(NAV)]
    L.append(r.choice(["Kontakt & Anfahrt", "Kontakt", "So erreichen Sie uns", "KONTAKT", "Ihr Weg zu uns",
                       "Adresse", "Besucheranschrift", "Contact"]))
    if ro(r, 0.3):
        L.append(r.choice(["Sie haben Fragen? Wir helfen gerne weiter.", "Schreiben Sie uns!",
                           "Wir freuen uns auf Ihren Besuch."]))
    L.append("")
    bullet = r.choice(["", "", "• ", "– ", "▸ "])
    lbl = r.choice(["", "", "", "Firma: ", "Institution: ", "Organisation: "])
    L.append(lbl + org["company"])
    p = None
    if ro(r, 0.3):
        p = person(r, land)
        wa = ro(r, 0.6)
        L.append(r.choice(["Ansprechpartner: ", "Ihre Ansprechpartnerin: " if p["female"] else "Ihr Ansprechpartner: ",
                           ""]) + pname(p, anrede=wa))
        rec.contact(p, anrede=wa)
    if ro(r, 0.2):
        L.append(st + ", " + pp + org["plz"] + " " + org["city"])
    else:
        L.append(bullet + st)
        L.append(bullet + pp + org["plz"] + (NBSP if ro(r, 0.2) else " ") + org["city"])
    L.append("")
    style = r.choice(["colon", "above", "above", "tab", "emoji", "short"])
    for de, sh, em_i, v in (("Telefon", "T", "☎️", tel), ("Fax", "F", "📠", fax), ("E-Mail", "E", "✉️", em),
                            ("Web", "W", "🌐", web)):
        if not v:
            continue
        if style == "colon":
            L.append(bullet + r.choice([de + ": ", de + ".: " if de in ("Fax",) else de + ": "]) + v)
        elif style == "above":
            L.append(de)
            L.append(v)
        elif style == "tab":
            L.append(de + "\t" + v)
        elif style == "emoji":
            L.append(em_i + " " + v)
        else:
            L.append(sh + (NBSP if ro(r, 0.4) else " ") + v)
    if ro(r, 0.5):
        L += ["", r.choice(HOURS)]
    if ro(r, 0.4):
        L += ["", r.choice(["Route planen", "Google Maps öffnen", "Anfahrt mit öffentlichen Verkehrsmitteln: U2, Haltestelle Rathaus",
                            "Parkplätze im Hof vorhanden."])]
    if ro(r, 0.3):
        L += ["", r.choice(COOKIE)]
    text = "\n".join(L)
    if ro(r, 0.4):
        text = text.replace("\n", "\r\n")
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Fax=fax,
            Email=em, Internet=web)
    return text, rec


def L_footer(r, org):
    rec = Rec(org)
    land = org["land"]
    st = street_of(r, org, 0.3)
    pp = plz_prefix(r, land, 0.35)
    tel = fmt_phone(r, org["phone"], land) if ro(r, 0.8) else ""
    fax = fmt_phone(r, org["fax"], land) if ro(r, 0.4) else ""
    em = org["email"] if ro(r, 0.6) else ""
    if em and ro(r, 0.15):
        em = em[0].upper() + em[1:]
    web = fmt_web(r, org["web"]) if ro(r, 0.4) else ""
    sep = r.choice([" · ", " | ", " • ", " – ", ", ", "  |  ", "\u00a0·\u00a0"])
    pieces = [org["company"], st, pp + org["plz"] + " " + org["city"]]
    if ro(r, 0.25):
        pieces.append(country_name(r, land))
    if tel:
        pieces.append(r.choice(["Tel. ", "Tel.: ", "T ", "Telefon ", "Fon "]) + tel)
    if fax:
        pieces.append(r.choice(["Fax ", "Fax: ", "F "]) + fax)
    if em:
        pieces.append(r.choice(["", "E-Mail: ", "Mail "]) + em)
    if web:
        pieces.append(web)
    text = sep.join(pieces)
    if ro(r, 0.35):
        text = r.choice(["© 2024 ", "©\u00a02025 ", "Copyright 2023 "]) + text
    if ro(r, 0.3):
        text += "\n" + r.choice(["Impressum | Datenschutz | AGB | Cookie-Einstellungen",
                                 "Impressum · Datenschutzerklärung · Barrierefreiheit",
                                 "Alle Rechte vorbehalten."])
    if ro(r, 0.2):
        text = r.choice(["Newsletter abonnieren\n", "Folgen Sie uns: Facebook Instagram LinkedIn\n"]) + text
    rec.set(Firmenbez1=org["company"], Strasse=st, plz=org["plz"], Ort=org["city"], Telefon=tel, Fax=fax,
            Email=em, Internet=web)
    return text, rec


LAYOUTS = [("searchhit", L_searchhit), ("tsvrow", L_tsvrow), ("csvrow", L_csvrow), ("vcard", L_vcard),
           ("mailcard", L_mailcard), ("webform", L_webform), ("imprint", L_imprint),
           ("signature", L_signature), ("placecard", L_placecard), ("directory", L_directory),
           ("invoice", L_invoice), ("chat", L_chat), ("profile", L_profile), ("contactpage", L_contactpage),
           ("footer", L_footer)]
SWISS_OK = {"signature", "webform", "invoice", "contactpage", "footer", "placecard", "vcard", "imprint",
            "mailcard", "chat", "tsvrow"}


# ---------------------------------------------------------------- non-address texts
FOREIGN = [
    ("Maison Lefèvre SARL", "12 rue de la Paix", "75002 Paris", "France", "+33 1 42 60 12 34"),
    ("Brightwater Consulting Ltd", "221 Baker Street", "London NW1 6XE", "United Kingdom", "+44 20 7946 0321"),
    ("Studio Bianchi S.r.l.", "Via Torino 48", "20123 Milano MI", "Italia", "+39 02 8646 1290"),
    ("De Vries Techniek B.V.", "Keizersgracht 310", "1016 EZ Amsterdam", "Nederland", "+31 20 624 8810"),
    ("Northwind Analytics Inc.", "500 Market Street, Suite 1200", "San Francisco, CA 94105", "USA", "+1 415 555 0134"),
    ("Nowak Transport Sp. z o.o.", "ul. Marszałkowska 84", "00-514 Warszawa", "Polska", "+48 22 629 4411"),
    ("Horváth Kft.", "Andrássy út 61", "1062 Budapest", "Magyarország", "+36 1 332 1190"),
    ("Svoboda a syn s.r.o.", "Vodičkova 28", "110 00 Praha 1", "Česká republika", "+420 224 946 122"),
    ("Andersen & Holm ApS", "Vesterbrogade 41", "1620 København V", "Danmark", "+45 33 21 44 10"),
    ("Lindqvist Design AB", "Drottninggatan 55", "111 21 Stockholm", "Sverige", "+46 8 411 20 30"),
    ("Café Pereira Lda.", "Rua Augusta 120", "1100-053 Lisboa", "Portugal", "+351 21 342 7788"),
    ("Hotel Mirador S.L.", "Calle Mayor 12", "28013 Madrid", "España", "+34 915 48 23 10"),
]


def nonaddr_multi(r, orgs_pick):
    kind = r.choice(["list", "list", "table", "foreign", "foreign", "branches"])
    if kind == "foreign":
        c, s, pc, cn, t = r.choice(FOREIGN)
        form = r.randint(0, 2)
        if form == 0:
            return "%s\n%s\n%s\n%s\nTel. %s" % (c, s, pc, cn, t)
        if form == 1:
            return "Our office: %s, %s, %s, %s. Phone %s" % (c, s, pc, cn, t)
        return "Lieferadresse (Ausland):\n%s\nAttn. %s\n%s\n%s\n%s" % (
            c, r.choice(["Purchasing Dept.", "Mr. J. Carter", "Mme Dubois"]), s, pc, cn.upper())
    n = r.randint(2, 4)
    os_ = [orgs_pick() for _ in range(n)]
    if kind == "list":
        out = [r.choice(["Suchergebnisse für „%s“" % r.choice(["Bank", "Schule", "Versicherung", "GmbH"]),
                         "%d Treffer" % r.randint(12, 300), "Ähnliche Einträge in der Nähe", "Teilnehmerliste"])]
        for i, o in enumerate(os_, 1):
            out += ["", "%d. %s" % (i, o["company"]), "%s, %s %s" % (o["street"], o["plz"], o["city"])]
            if o["phone"] and ro(r, 0.6):
                out.append(fmt_phone(r, o["phone"], o["land"], "nat"))
        return "\n".join(out)
    if kind == "table":
        out = ["Firma\tStraße\tPLZ\tOrt"]
        for o in os_:
            out.append("%s\t%s\t%s\t%s" % (o["company"], o["street"], o["plz"], o["city"]))
        return "\r\n".join(out) + "\r\n"
    out = [r.choice(["Unsere Mitglieder", "Partner in Ihrer Region", "Weitere Anbieter"])]
    for o in os_:
        out += ["", o["city"], "%s\n%s\n%s %s" % (o["company"], o["street"], o["plz"], o["city"])]
    return "\n".join(out)


MISC = [
    "Die Stadtwerke kündigten am Dienstag an, die Preise für Fernwärme zum 1. Januar um durchschnittlich 4,5 Prozent zu senken. Rund 38.000 Haushalte in der Region sind betroffen, teilte ein Sprecher in Hannover mit.",
    "Öffnungszeiten\nMontag\t08:00–18:00\nDienstag\t08:00–18:00\nMittwoch\t08:00–13:00\nDonnerstag\t08:00–20:00\nFreitag\t08:00–16:00\nSamstag\tGeschlossen\nSonntag\tGeschlossen",
    "def format_address(a):\n    return f\"{a.street}\\n{a.zip} {a.city}\"\n\nprint(format_address(addr))",
    "{\n  \"street\": \"\",\n  \"zip\": null,\n  \"city\": \"\",\n  \"country\": \"DE\"\n}",
    "SELECT firma, strasse, plz, ort FROM kunden WHERE plz LIKE '80%' ORDER BY ort;",
    "[09:12] Jan: Kommst du heute ins Büro?\n[09:13] Mia: nein, Homeoffice 🏠\n[09:13] Jan: ok, dann Call um 10?",
    "Einkaufsliste: Milch, 6 Eier, Brot, Kaffee, Waschmittel, Geschenk für Oma (Geburtstag Sa!)",
    "Zahnarzt Di 15:30 – Karte mitnehmen!\nAuto TÜV bis Ende März\nSteuererklärung: Belege sortieren",
    "Kontoinhaber: Verein der Freunde e.V.\nIBAN: DE12 5001 0517 0648 4898 90\nBIC: INGDDEFFXXX\nVerwendungszweck: Mitgliedsbeitrag 2024",
    "Sehr geehrte Damen und Herren,\n\nvielen Dank für Ihre Bewerbung. Wir melden uns innerhalb der nächsten zwei Wochen bei Ihnen.\n\nMit freundlichen Grüßen\nIhr Recruiting-Team",
    "Microsoft Teams-Besprechung\nJetzt auf dem Computer oder der mobilen App teilnehmen\nBesprechungs-ID: 381 224 905 117\nKennung: 7bX9qP\nNur Audio: +49 69 365051234,,918273645#",
    "Traceback (most recent call last):\n  File \"import.py\", line 42, in <module>\n    plz = int(row[4])\nValueError: invalid literal for int() with base 10: 'Berlin'",
    "Rezept Apfelkuchen: 500 g Mehl, 250 g Butter, 200 g Zucker, 3 Eier, 1 kg Äpfel. Bei 180 °C 45 Minuten backen.",
    "Vielen Dank für Ihre Bestellung! Ihre Sendungsnummer lautet 00340434161234567890. Die Zustellung erfolgt voraussichtlich am Donnerstag.",
    "Tagesordnung\n1. Begrüßung\n2. Protokoll der letzten Sitzung\n3. Haushalt 2025\n4. Verschiedenes",
    "Der DAX schloss am Freitag 0,8 Prozent höher bei 18.412 Punkten. Gefragt waren vor allem Autowerte; Anleger in Frankfurt hoffen auf sinkende Zinsen.",
    "Hallo Papa, bin gut angekommen 😊 Zug hatte nur 20 min Verspätung. Melde mich morgen!",
    "Passwort vergessen?\nE-Mail-Adresse eingeben\nLink senden\nZurück zur Anmeldung",
    "Mo–Fr 9–18 Uhr | Sa 10–14 Uhr | So & feiertags geschlossen",
    "Preisliste 2024\nGrundgebühr\t29,00 €\nStundensatz\t85,00 €\nAnfahrt pauschal\t35,00 €",
    "Fahrplan: ab Hauptbahnhof 07:42, an Flughafen 08:15, Gleis 3. Umstieg nicht erforderlich.",
    "Wetter morgen: Im Süden sonnig bei 24 Grad, im Norden einzelne Schauer. Am Alpenrand örtlich Gewitter.",
    "Rückruf bei Frau Lehmann wegen Angebot – sie ist ab Mittwoch wieder im Haus.",
    "Lieber Thomas, herzlichen Glückwunsch zum Geburtstag! Alles Gute und bis bald, Sabine & Klaus",
    "Ticket #48213: Drucker im 2. OG druckt nur leere Seiten. Priorität: mittel. Zugewiesen an: IT-Support",
    "Bewertung ★★★★☆\n„Sehr freundliches Personal, kurze Wartezeit. Parkplätze leider knapp.“\nvor 3 Wochen",
    "Artikelnummer: 4711-0815\nEAN: 4006381333931\nGewicht: 1,2 kg\nLieferzeit: 2–3 Werktage",
    "Protokoll: Die Sitzung wurde um 18:05 Uhr eröffnet. Anwesend: 9 Mitglieder. Beschlussfähigkeit festgestellt.",
    "Termin bestätigt: Donnerstag, 14. März 2024, 10:30 Uhr (Dauer ca. 45 Minuten). Bitte bringen Sie Ihre Versichertenkarte mit.",
    "Stellenangebot: Sachbearbeiter (m/w/d) Buchhaltung in Vollzeit, unbefristet. Bewerbungsschluss 30.06.",
    "Zugangsdaten WLAN\nSSID: Gast-Netz\nPasswort: Sommer2024!",
    "Notiz: Schlüssel liegt beim Nachbarn, Blumen gießen Di + Fr, Post aus dem Kasten nehmen.",
    "<div class=\"address\">\n  <span itemprop=\"streetAddress\"></span>\n  <span itemprop=\"postalCode\"></span>\n</div>",
    "Umsatz Q3: 1,24 Mio. € (+7 %)\nEBIT: 0,18 Mio. €\nMitarbeitende: 46",
    "Gemeinderat beschließt Sanierung der Grundschule: Die Arbeiten sollen in den Sommerferien beginnen und rund 2,1 Millionen Euro kosten.",
]


def nonaddr_misc(r, i):
    t = MISC[i % len(MISC)]
    if ro(r, 0.3):
        t = t.replace("\n", "\r\n")
    return t


# ---------------------------------------------------------------- self-check and driver
def norm(s):
    return re.sub(r"\s+", "", s.replace("\\", ""), flags=re.UNICODE)


def check(rec_id, text, f, skip):
    nt = norm(text)
    for k, v in f.items():
        if not v or k == "Land" or k in skip:
            continue
        nv = norm(v)
        hay = nt.lower() if k == "Email" else nt
        if (nv.lower() if k == "Email" else nv) not in hay:
            raise AssertionError("id %d: %s=%r not in text:\n%s" % (rec_id, k, v, text))


def build():
    r = random.Random(SEED)
    orgs = load_orgs()
    swiss = swiss_orgs()
    pool = orgs[:]
    r.shuffle(pool)
    state = {"i": 0}

    def next_org():
        o = pool[state["i"] % len(pool)]
        state["i"] += 1
        if state["i"] % len(pool) == 0:
            r.shuffle(pool)
        return o

    recs = []
    for name, fn in LAYOUTS:
        n = r.randint(50, 60)
        for _ in range(n):
            org = r.choice(swiss) if name in SWISS_OK and ro(r, 0.07) else next_org()
            text, rec = fn(r, org)
            recs.append((name, True, text, rec.f, rec.skip))
    # non-address layouts
    for _ in range(24):
        recs.append(("nonaddr_multi", False, nonaddr_multi(r, next_org), dict.fromkeys(KEYS, ""), set()))
    idx = list(range(len(MISC)))
    r.shuffle(idx)
    for i in idx:
        recs.append(("nonaddr_misc", False, nonaddr_misc(r, i), dict.fromkeys(KEYS, ""), set()))
    lines = []
    for n, (layout, is_addr, text, f, skip) in enumerate(recs, 1):
        if is_addr:
            check(n, text, f, skip)
        obj = {"id": n, "layout": layout, "address": is_addr, "text": text, "fields": {k: f[k] for k in KEYS}}
        lines.append(json.dumps(obj, ensure_ascii=False))
    return ("\n".join(lines) + "\n").encode("utf-8")


def main():
    data = build()
    if "--check" in sys.argv:
        assert data == build(), "not deterministic"
        ids = set()
        for line in data.decode("utf-8").splitlines():
            o = json.loads(line)
            assert list(o) == ["id", "layout", "address", "text", "fields"]
            assert list(o["fields"]) == KEYS
            assert o["id"] not in ids
            ids.add(o["id"])
        print("check ok: %d records, deterministic" % len(ids))
    with open(OUT, "wb") as fh:
        fh.write(data)


if __name__ == "__main__":
    main()
