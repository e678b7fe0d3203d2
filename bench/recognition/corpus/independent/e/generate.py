#!/usr/bin/python3
"""Author E: labelled captures of business addresses as users copy them from screen.

Standard library only, fixed seed.  Writes corpus.jsonl beside this script
(atomically: temporary name, then rename) and checks itself.
Usage: /usr/bin/python3 generate.py [--check-determinism]
"""
import hashlib
import json
import os
import re
import random
import sys

SEED = 5000
K = 1
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get('KOLVARA_ORGANISATIONS', os.path.join(HERE, '../../../../../../shared/data/organisations.jsonl'))
OUT = os.path.join(HERE, "corpus.jsonl")

FIELD_KEYS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1", "Ansprechpartner1",
              "Strasse", "plz", "Ort", "Land", "Telefon", "Fax", "Email", "Internet"]

NBSP = "\u00a0"

# --------------------------------------------------------------------------- people
GIVEN_F = ["Anna", "Julia", "Katharina", "Sabine", "Petra", "Claudia", "Monika", "Stefanie", "Lena", "Sarah",
           "Birgit", "Andrea", "Christina", "Theresa", "Elisabeth", "Verena", "Johanna", "Nicole", "Kerstin",
           "Marie", "Ursula", "Martina", "Barbara", "Susanne", "Melanie", "Sophie", "Eva", "Lisa", "Heike", "Tanja"]
GIVEN_M = ["Thomas", "Michael", "Andreas", "Stefan", "Markus", "Christian", "Peter", "Wolfgang", "Jan", "Tobias",
           "Florian", "Matthias", "Alexander", "Martin", "Lukas", "Johannes", "Daniel", "Bernhard", "Georg",
           "Klaus", "Jürgen", "Frank", "Dominik", "Sebastian", "Franz", "Josef", "Philipp", "Uwe", "Ralf", "Felix"]
SURNAMES = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
            "Hoffmann", "Koch", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann",
            "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner", "Krause", "Meier", "Lehmann",
            "Huber", "Gruber", "Pichler", "Moser", "Steiner", "Mayer", "Bauer", "Leitner", "Eder", "Berger",
            "Fuchs", "Egger", "Haas", "Brunner", "Aigner", "Winkler", "Kaiser", "Vogel", "Seidl", "Lindner",
            "Kowalski", "Yilmaz", "Nowak", "Schäfer", "Jung", "Hahn", "Keller", "Frank", "Roth", "Beck",
            "Lorenz", "Baumann", "Franke", "Albrecht", "Ludwig", "Böhm", "Winter", "Schuster", "Graf"]
TITLES_D = ["Dr.", "Dr.", "Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dipl.-Kffr.", "Dr. med.", "Dr.-Ing."]
TITLES_A = ["Mag.", "Mag.", "Dr.", "DI", "Ing.", "Mag. Dr.", "Dipl.-Ing.", "MMag.", "Prof. Dr.", "Mag.a"]
ROLES = ["Geschäftsführer", "Geschäftsführerin", "Leitung Vertrieb", "Leiterin Einkauf", "Sachbearbeitung Datenschutz",
         "Datenschutzbeauftragter", "Datenschutzbeauftragte", "Assistenz der Geschäftsleitung", "Key Account Manager",
         "Teamleitung Kundenservice", "Referent Öffentlichkeitsarbeit", "Buchhaltung", "Prokurist", "Office Management",
         "Head of Sales DACH", "Projektleiterin", "Bereichsleiter Technik", "Vorstandsreferentin"]
DEPTS = ["Abteilung Datenschutz", "Rechtsabteilung", "Personalabteilung", "Einkauf", "Buchhaltung",
         "Kundenservice", "Abteilung Finanzen", "Stabsstelle Datenschutz", "Zentraler Einkauf", "Vertrieb Inland",
         "Referat Öffentlichkeitsarbeit", "Poststelle"]


ROLES_F = ["Geschäftsführerin", "Leiterin Einkauf", "Datenschutzbeauftragte", "Projektleiterin",
           "Vorstandsreferentin", "Prokuristin", "Teamleiterin Kundenservice", "Referentin Öffentlichkeitsarbeit"]
ROLES_M = ["Geschäftsführer", "Leiter Einkauf", "Datenschutzbeauftragter", "Projektleiter", "Bereichsleiter Technik",
           "Prokurist", "Key Account Manager", "Referent Öffentlichkeitsarbeit"]
ROLES_N = ["Leitung Vertrieb", "Sachbearbeitung Datenschutz", "Assistenz der Geschäftsleitung", "Buchhaltung",
           "Office Management", "Head of Sales DACH", "Teamleitung Kundenservice"]


def role_for(rng, p):
    if p is None:
        return rng.choice(ROLES_N)
    return rng.choice((ROLES_F if p["female"] else ROLES_M) + ROLES_N)


def make_person(rng, land):
    female = rng.random() < 0.5
    given = rng.choice(GIVEN_F if female else GIVEN_M)
    sur = rng.choice(SURNAMES)
    titel = ""
    if rng.random() < 0.35:
        titel = rng.choice(TITLES_A if land == "A" else TITLES_D)
    return {"anrede": "Frau" if female else "Herr", "given": given, "sur": sur, "titel": titel,
            "female": female, "name": given + " " + sur}


def person_line(rng, p, F, with_anrede=None, herrn=False, with_title=True):
    """Render a contact person and fill the truth fields for what is printed."""
    if with_anrede is None:
        with_anrede = rng.random() < 0.5
    segs = []
    if with_anrede:
        a = p["anrede"]
        if a == "Herr" and herrn:
            a = "Herrn"
        segs.append(a)
        F["Anrede_AP1"] = p["anrede"]
    if p["titel"] and with_title:
        segs.append(p["titel"])
        F["Titel_AP1"] = p["titel"]
    segs.append(p["name"])
    F["Ansprechpartner1"] = p["name"]
    return " ".join(segs)


# --------------------------------------------------------------------------- data
SWISS_FL = [
    # firm, street, postcode, place, land, phone, fax, email, web (all invented firms, real postcodes/towns)
    ("Alpenblick Treuhand AG", "Bahnhofstrasse 12", "8001", "Zürich", "CH", "+41 44 211 34 50", "+41 44 211 34 59",
     "info@alpenblick-treuhand.ch", "www.alpenblick-treuhand.ch"),
    ("Bickel Haustechnik AG", "Monbijoustrasse 61", "3007", "Bern", "CH", "+41 31 372 40 10", "",
     "kontakt@bickel-haustechnik.ch", "https://bickel-haustechnik.ch"),
    ("Aare Gartenbau GmbH", "Seftigenstrasse 240", "3084", "Wabern", "CH", "+41 31 961 22 70", "",
     "Info@aare-gartenbau.ch", ""),
    ("Verband Schweizer Kleinbrauereien", "Postgasse 14", "3000", "Bern 9", "CH", "+41 31 311 08 15", "",
     "sekretariat@kleinbrauereien-verband.ch", "www.kleinbrauereien-verband.ch"),
    ("Rheinknie Logistik AG", "Güterstrasse 190", "4053", "Basel", "CH", "+41 61 366 21 00", "+41 61 366 21 01",
     "dispo@rheinknie-logistik.ch", "www.rheinknie-logistik.ch"),
    ("Ibanez Reisen GmbH", "Pilatusstrasse 18", "6003", "Luzern", "CH", "+41 41 210 66 40", "",
     "reisen@ibanez-reisen.ch", "www.ibanez-reisen.ch"),
    ("Zuger Vermögensberatung Steiner & Partner AG", "Baarerstrasse 75", "6300", "Zug", "CH", "+41 41 727 18 90",
     "+41 41 727 18 91", "office@zvb-steiner.ch", "https://www.zvb-steiner.ch/"),
    ("Ostschweizer Druckerei Gallus AG", "Rorschacher Straße 150", "9000", "St. Gallen", "CH", "+41 71 244 52 30", "",
     "auftrag@druckerei-gallus.ch", ""),
    ("Eulachtal Software GmbH", "Technikumstrasse 9", "8400", "Winterthur", "CH", "+41 52 212 77 03", "",
     "hello@eulachtal-software.ch", "eulachtal-software.ch"),
    ("Lac Léman Conseil SA", "Rue du Rhône 42", "1204", "Genève", "CH", "+41 22 310 48 20", "+41 22 310 48 21",
     "contact@lacleman-conseil.ch", "www.lacleman-conseil.ch"),
    ("Bundesamt-nahe Beratungsstelle Holzbau Schweiz", "Schwarztorstrasse 31", "3003", "Bern-Wabern", "CH",
     "+41 58 462 10 00", "", "info@holzbau-beratung.ch", ""),
    ("Rheintal Consulting Anstalt", "Äulestrasse 30", "9490", "Vaduz", "FL", "+423 232 44 10", "+423 232 44 11",
     "office@rheintal-consulting.li", "www.rheintal-consulting.li"),
    ("Gutenberg Treuhand Establishment", "Landstrasse 153", "9494", "Schaan", "FL", "+423 237 61 00", "",
     "mail@gutenberg-treuhand.li", ""),
    ("Alpenrhein Metallbau AG", "Industriestrasse 6", "9495", "Triesen", "FL", "+423 399 12 80", "",
     "info@alpenrhein-metallbau.li", "www.alpenrhein-metallbau.li"),
    ("Kaiser & Frick Rechtsanwälte AG", "Städtle 17", "9490", "Vaduz", "FL", "+423 230 15 15", "+423 230 15 16",
     "Kanzlei@kaiser-frick.li", ""),
    ("Gamprin Holz & Bau AG", "Bendererstrasse 22", "9487", "Gamprin-Bendern", "FL", "+423 373 19 40", "",
     "bau@gamprin-holz.li", ""),
]

LAND_OF = {"DE": "D", "AT": "A"}
CC_OF = {"D": "49", "A": "43", "CH": "41", "FL": "423"}


def parse_phone(s, land):
    s = s.strip()
    if not s:
        return None
    cc = CC_OF[land]
    if not s.startswith("+" + cc + " "):
        return None
    rest = s[len(cc) + 2:]
    area, _, local = rest.partition(" ")
    if not local:
        return None
    return {"cc": cc, "area": area, "local": local, "land": land}


def load():
    rows = []
    with open(DATA, encoding="utf-8") as fh:
        for i, line in enumerate(fh):
            if i % 3 != K:
                continue
            r = json.loads(line)
            street = r["street"].strip().rstrip(",").strip()
            if not street or street.lower().startswith("postfach") or not r["postcode"] or not r["city"]:
                continue
            land = LAND_OF[r["country"]]
            web = r["web"].strip()
            rows.append({
                "company": r["company"].strip(), "street": street, "pc": r["postcode"].strip(),
                "city": r["city"].strip(), "land": land,
                "phone": parse_phone(r["phone"], land), "fax": parse_phone(r["fax"], land),
                "email": r["email"].strip(), "web": web,
            })
    return rows


def swiss_rows():
    out = []
    for firm, street, pc, city, land, ph, fx, em, web in SWISS_FL:
        out.append({"company": firm, "street": street, "pc": pc, "city": city, "land": land,
                    "phone": parse_phone(ph, land), "fax": parse_phone(fx, land), "email": em, "web": web})
    return out


class Pool:
    """Hands out records: German/Austrian rows shuffled and cycled, a few Swiss/FL ones mixed in."""

    def __init__(self, rng, rows, extra):
        self.rng = rng
        self.rows = rows[:]
        self.extra = extra
        rng.shuffle(self.rows)
        self.pos = 0

    def get(self, p_extra=0.05):
        if self.rng.random() < p_extra:
            rec = dict(self.rng.choice(self.extra))
        else:
            if self.pos >= len(self.rows):
                self.rng.shuffle(self.rows)
                self.pos = 0
            rec = dict(self.rows[self.pos])
            self.pos += 1
        return prepare(self.rng, rec)


AT_DOORS = ["/2", "/3/12", "/Top 4", "/V", "/II/7", "/1/Top 3.06.B", "/2/15", "/Stiege 2/14", "/4/9", "/III"]


def prepare(rng, rec):
    """Per-capture variation of the record (street spelling, Austrian door numbers, e-mail case, mobile)."""
    st = rec["street"]
    if rec["land"] == "A" and "/" not in st and re.search(r"\d+[a-z]?$", st) and rng.random() < 0.22:
        st = st + rng.choice(AT_DOORS)
    if rng.random() < 0.2:
        st = re.sub(r"straße(?= \d)", "str.", st, count=1)
        st = re.sub(r"Straße(?= \d)", "Str.", st, count=1)
    rec["street"] = st
    if rec["email"] and rec["email"][0].islower() and rng.random() < 0.08:
        rec["email"] = rec["email"][0].upper() + rec["email"][1:]
    # a mobile number (invented) sometimes accompanies a contact person
    land = rec["land"]
    if land == "D":
        mob = {"cc": "49", "area": rng.choice(["151", "160", "170", "171", "172", "176", "157"]),
               "local": str(rng.randint(1000000, 99999999)), "land": land}
    elif land == "A":
        mob = {"cc": "43", "area": rng.choice(["664", "676", "650", "699", "660"]),
               "local": str(rng.randint(1000000, 9999999)), "land": land}
    elif land == "CH":
        mob = {"cc": "41", "area": rng.choice(["79", "78", "76"]),
               "local": "%03d %02d %02d" % (rng.randint(100, 999), rng.randint(0, 99), rng.randint(0, 99)),
               "land": land}
    else:
        mob = {"cc": "423", "area": rng.choice(["791", "792", "793"]),
               "local": "%02d %02d" % (rng.randint(0, 99), rng.randint(0, 99)), "land": land}
    rec["mobile"] = mob
    return rec


# --------------------------------------------------------------------------- renderers
PHONE_STYLES = ["intl", "intl", "intl0", "nat", "nat", "natslash", "natparen", "double0", "dash", "din",
                "grouped", "intlslash", "natdash"]


def group2(s):
    s = s.replace(" ", "")
    out = []
    while len(s) > 3:
        out.append(s[:2])
        s = s[2:]
    out.append(s)
    return " ".join(out)


def fmt_phone(p, style):
    cc, area, local = p["cc"], p["area"], p["local"]
    natprefix = "" if p["land"] == "FL" else "0"
    if p["land"] == "FL" and style not in ("intl", "double0", "grouped", "dash"):
        style = "intl" if style in ("intl0", "intlslash") else "nat"
    if style == "intl":
        return "+%s %s %s" % (cc, area, local)
    if style == "intl0":
        return "+%s (0)%s %s" % (cc, area, local) if natprefix else "+%s %s %s" % (cc, area, local)
    if style == "nat":
        return "%s%s %s" % (natprefix, area, local)
    if style == "natslash":
        return "%s%s/%s" % (natprefix, area, local)
    if style == "natparen":
        return "(%s%s) %s" % (natprefix, area, local)
    if style == "double0":
        return "00%s %s %s" % (cc, area, local)
    if style == "dash":
        return "+%s-%s-%s" % (cc, area, local.replace(" ", "-"))
    if style == "din":
        loc = local.replace(" ", "")
        if len(loc) > 4 and p["land"] == "D":
            return "%s%s %s-%s" % (natprefix, area, loc[:-1], loc[-1])
        return "%s%s %s" % (natprefix, area, local)
    if style == "grouped":
        return "+%s %s %s" % (cc, area, group2(local))
    if style == "intlslash":
        return "+%s %s/%s" % (cc, area, local)
    if style == "natdash":
        return "%s%s-%s" % (natprefix, area, local.replace(" ", ""))
    raise ValueError(style)


def pick_style(rng):
    return rng.choice(PHONE_STYLES)


COUNTRY_WORDS = {"D": ["Deutschland", "Deutschland", "Germany", "DEUTSCHLAND", "DE"],
                 "A": ["Österreich", "Österreich", "Austria", "ÖSTERREICH", "AT"],
                 "CH": ["Schweiz", "Schweiz", "Switzerland", "SCHWEIZ", "CH"],
                 "FL": ["Liechtenstein", "Liechtenstein", "LIECHTENSTEIN", "FL"]}
PREFIXES = {"D": ["D-", "D-", "D - ", "DE-", "DE "], "A": ["A-", "A-", "A - ", "AT-"],
            "CH": ["CH-", "CH-", "CH "], "FL": ["FL-", "FL-", "FL ", "LI-"]}


def pc_city(rng, rec, p_prefix=0.15, nbsp=0.05):
    pre = rng.choice(PREFIXES[rec["land"]]) if rng.random() < p_prefix else ""
    sep = NBSP if rng.random() < nbsp else " "
    return pre + rec["pc"] + sep + rec["city"]


def fmt_web(rng, web):
    if not web:
        return ""
    w = web
    r = rng.random()
    bare = re.sub(r"^https?://", "", w)
    if r < 0.35:
        return w
    if r < 0.75:
        return bare.rstrip("/") if bare.count("/") <= 1 else bare
    if bare.startswith("www.") and bare.count("/") <= 1:
        return bare[4:].rstrip("/")
    return bare


def domain_of(rec):
    if rec["web"]:
        d = re.sub(r"^https?://", "", rec["web"]).split("/")[0]
        return d
    return ""


def new_fields(rec):
    F = {k: "" for k in FIELD_KEYS}
    F["Land"] = rec["land"]
    return F


def base_fields(F, rec, company=True, street=True, pc=True):
    if company:
        F["Firmenbez1"] = rec["company"]
    if street:
        F["Strasse"] = rec["street"]
    if pc:
        F["plz"] = rec["pc"]
        F["Ort"] = rec["city"]


def maybe_crlf(rng, text, p):
    if rng.random() < p:
        return text.replace("\r\n", "\n").replace("\n", "\r\n")
    return text


def rand_hrb(rng, rec):
    if rec["land"] == "A":
        return "FN %d%s" % (rng.randint(10000, 599999), rng.choice("abcdefghikmpstvwxyz"))
    return "HRB %d" % rng.randint(1000, 250000)


def rand_vat(rng, rec):
    if rec["land"] == "A":
        return "ATU%08d" % rng.randint(10000000, 79999999)
    if rec["land"] == "CH":
        return "CHE-%03d.%03d.%03d MWST" % (rng.randint(100, 999), rng.randint(0, 999), rng.randint(0, 999))
    return "DE%09d" % rng.randint(100000000, 399999999)


def rand_iban(rng, rec):
    cc = {"D": "DE", "A": "AT", "CH": "CH", "FL": "LI"}[rec["land"]]
    n = {"D": 20, "A": 18, "CH": 19, "FL": 19}[rec["land"]]
    digits = "".join(str(rng.randint(0, 9)) for _ in range(n))
    s = cc + digits
    return " ".join(s[i:i + 4] for i in range(0, len(s), 4))


def rand_bic(rng):
    return rng.choice(["COBADEFFXXX", "DEUTDEDBXXX", "BYLADEM1001", "GENODEF1S04", "OPSKATWW", "BKAUATWW",
                       "RZOOAT2L", "UBSWCHZH80A", "SOLADEST600", "HELADEF1822"])


COURTS_D = ["Amtsgericht München", "Amtsgericht Berlin-Charlottenburg", "Amtsgericht Hamburg", "Amtsgericht Köln",
            "Amtsgericht Frankfurt am Main", "Amtsgericht Düsseldorf", "Amtsgericht Stuttgart", "Amtsgericht Nürnberg"]
COURTS_A = ["Handelsgericht Wien", "Landesgericht Linz", "Landesgericht Graz", "Landesgericht Salzburg",
            "Landesgericht Innsbruck", "Landesgericht Klagenfurt"]


def register_line(rng, rec):
    if rec["land"] == "A":
        return rng.choice(["Firmenbuchnummer: %s, Firmenbuchgericht: %s" % (rand_hrb(rng, rec), rng.choice(COURTS_A)),
                           "FN: %s | %s" % (rand_hrb(rng, rec), rng.choice(COURTS_A)),
                           "Firmenbuch: %s, %s" % (rand_hrb(rng, rec), rng.choice(COURTS_A))])
    if rec["land"] in ("CH", "FL"):
        return "Handelsregister: CHE-%03d.%03d.%03d" % (rng.randint(100, 999), rng.randint(0, 999), rng.randint(0, 999))
    return rng.choice(["Registergericht: %s, %s" % (rng.choice(COURTS_D), rand_hrb(rng, rec)),
                       "Handelsregister: %s | Registergericht: %s" % (rand_hrb(rng, rec), rng.choice(COURTS_D)),
                       "Eingetragen im Handelsregister des %s unter %s" % (rng.choice(COURTS_D), rand_hrb(rng, rec)),
                       "Sitz der Gesellschaft: %s · %s · %s" % (rec["city"], rng.choice(COURTS_D), rand_hrb(rng, rec))])


def vat_line(rng, rec):
    v = rand_vat(rng, rec)
    if rec["land"] == "A":
        return rng.choice(["UID-Nr.: ", "UID: ", "UID-Nummer: ", "Umsatzsteuer-ID: "]) + v
    return rng.choice(["USt-IdNr.: ", "USt-ID: ", "Umsatzsteuer-Identifikationsnummer gemäß § 27 a UStG: ",
                       "VAT ID: ", "USt.-Id.-Nr. "]) + v


def bank_line(rng, rec):
    bank = rng.choice(["Commerzbank", "Deutsche Bank", "Sparkasse", "Volksbank", "Raiffeisenbank", "Erste Bank",
                       "UniCredit Bank Austria", "Hypo Vereinsbank", "Kreissparkasse"])
    return rng.choice(["Bankverbindung: %s · IBAN: %s · BIC: %s" % (bank, rand_iban(rng, rec), rand_bic(rng)),
                       "%s\nIBAN %s\nBIC %s" % (bank, rand_iban(rng, rec), rand_bic(rng)),
                       "IBAN: %s | BIC: %s" % (rand_iban(rng, rec), rand_bic(rng))])


def hours_lines(rng):
    opts = [["Mo–Fr: 08:00–17:00 Uhr", "Sa, So: geschlossen"],
            ["Montag bis Donnerstag 8.00 – 16.30 Uhr", "Freitag 8.00 – 12.00 Uhr"],
            ["Mo - Do 07:30 - 16:00", "Fr 07:30 - 13:00"],
            ["Öffnungszeiten: Mo-Fr 9-18 Uhr"],
            ["Parteienverkehr: Mo–Fr 7:30–12:00 Uhr", "Termine nach Vereinbarung"]]
    return rng.choice(opts)


# --------------------------------------------------------------------------- layouts
def phone_label(rng, kind, style="long"):
    if kind == "tel":
        return rng.choice(["Tel.: ", "Telefon: ", "Tel. ", "Fon: ", "Telefon ", "T: ", "T ", "Phone: ", "Tel: "])
    if kind == "fax":
        return rng.choice(["Fax: ", "Fax ", "Telefax: ", "F: ", "F ", "Fax.: "])
    if kind == "mob":
        return rng.choice(["Mobil: ", "M ", "Mobil ", "Handy: ", "M: ", "Mobile: "])
    if kind == "mail":
        return rng.choice(["E-Mail: ", "E-Mail ", "Mail: ", "E: ", "eMail: ", "Email: "])
    if kind == "web":
        return rng.choice(["Web: ", "Internet: ", "www: ", "W: ", "Website: ", ""])


def contact_lines(rng, rec, F, p_tel=0.85, p_fax=0.6, p_mail=0.85, p_web=0.6, sep="\n", style=None,
                  fax_above=0.0, allow_mobile=False, labels=None):
    """Phone/fax/mail/web lines; fills truth."""
    style = style or pick_style(rng)
    lines = []
    tel_printed = False
    if rec["phone"] and rng.random() < p_tel:
        t = fmt_phone(rec["phone"], style)
        lab = labels["tel"] if labels else phone_label(rng, "tel")
        lines.append(lab + t)
        F["Telefon"] = t
        tel_printed = True
    if allow_mobile and rng.random() < 0.3:
        m = fmt_phone(rec["mobile"], style)
        lab = labels["mob"] if labels else phone_label(rng, "mob")
        lines.append(lab + m)
        if not tel_printed:
            F["Telefon"] = m
    if rec["fax"] and rng.random() < p_fax:
        f = fmt_phone(rec["fax"], style)
        if rng.random() < fax_above:
            lines.append(rng.choice(["Fax", "Telefax", "Fax:"]) + "\n" + f)
        else:
            lab = labels["fax"] if labels else phone_label(rng, "fax")
            lines.append(lab + f)
        F["Fax"] = f
    if rec["email"] and rng.random() < p_mail:
        lab = labels["mail"] if labels else phone_label(rng, "mail")
        lines.append(lab + rec["email"])
        F["Email"] = rec["email"]
    if rec["web"] and rng.random() < p_web:
        w = fmt_web(rng, rec["web"])
        lab = labels["web"] if labels else phone_label(rng, "web")
        lines.append(lab + w)
        F["Internet"] = w
    return sep.join(lines)


# 1 ---------------------------------------------------------------- search hit
def L_searchhit(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    dom = domain_of(rec)
    co = rec["company"]
    title = rng.choice(["%s - Impressum" % co, "Kontakt | %s" % co, "Impressum – %s" % co,
                        "%s in %s – Adresse, Telefon, Öffnungszeiten" % (co, rec["city"]),
                        "%s: Kontakt und Anfahrt" % co, "Anfahrt - %s" % co])
    lines = []
    url = ""
    if dom and rng.random() < 0.8:
        path = rng.choice(["impressum", "kontakt", "ueber-uns", "de › impressum", "service › kontakt"])
        url = rng.choice(["https://%s › %s" % (dom, path), "%s › %s" % (dom, path), "%s/%s/" % (dom, path.split(" ")[0])])
        F["Internet"] = dom
    style = pick_style(rng)
    tel = fmt_phone(rec["phone"], style) if rec["phone"] and rng.random() < 0.75 else ""
    fax = fmt_phone(rec["fax"], style) if rec["fax"] and tel and rng.random() < 0.35 else ""
    mail = rec["email"] if rec["email"] and rng.random() < 0.5 else ""
    pcc = pc_city(rng, rec, p_prefix=0.1)
    date = rng.choice(["", "", "12.03.2023 — ", "vor 5 Tagen — ", "03.11.2022 · ", "2 Wochen zuvor · "])
    v = rng.randrange(6)
    pers = ""
    if person and rng.random() < 0.9:
        pers = person_line(rng, person, F, with_anrede=rng.random() < 0.4)
    if v == 0:
        s = "%s%s, %s, %s." % (date, co, rec["street"], pcc)
        if tel:
            s += " Tel. %s." % tel
        if fax:
            s += " Fax %s." % fax
        if mail:
            s += " E-Mail: %s." % mail
        if pers:
            s += " Ansprechpartner: %s." % pers
        s += rng.choice([" Wir freuen uns auf Ihren Besuch.", " Jetzt Termin vereinbaren!", " ...", ""])
    elif v == 1:
        segs = ["Impressum", "Angaben gemäß § 5 TMG" if rec["land"] == "D" else "Offenlegung gemäß § 25 MedienG",
                 co, rec["street"], pcc]
        if pers:
            segs.append("Vertreten durch: " + pers)
        if tel:
            segs.append("Telefon: " + tel)
        if fax:
            segs.append("Telefax: " + fax)
        if mail:
            segs.append("E-Mail: " + mail)
        s = date + ". ".join(segs) + " ..."
    elif v == 2:
        s = "%sSie finden die %s unter der Adresse %s in %s" % (date, co, rec["street"], pcc)
        s += rng.choice([", direkt gegenüber dem Bahnhof.", ". Parkplätze sind vorhanden.", " – gut erreichbar mit öffentlichen Verkehrsmitteln."])
        if tel:
            s += " Telefonisch erreichen Sie uns unter %s." % tel
        if mail:
            s += " Schreiben Sie uns an %s." % mail
        if pers:
            s += " Ihr Ansprechpartner vor Ort: %s." % pers
    elif v == 3:
        bits = [co, rec["street"], pcc]
        if tel:
            bits.append(rng.choice(["Tel. ", "☎ ", "Telefon: ", ""]) + tel)
        if mail:
            bits.append(mail)
        s = date + rng.choice([" · ", " | ", " - "]).join(bits)
    elif v == 4:
        s = "%s... Kontakt. %s %s %s" % (date, co, rec["street"], pcc)
        if tel:
            s += " T: %s" % tel
        if fax:
            s += " F: %s" % fax
        if mail:
            s += " %s" % mail
        if pers:
            s += " Kontaktperson %s" % pers
        s += " ..."
    else:
        s = "%sDie %s hat ihren Sitz in %s, %s." % (date, co, rec["street"], pcc)
        if pers:
            s += " Geschäftsführer ist %s." % pers
        if tel:
            s += " Tel.: %s" % tel
        if mail:
            s += ", E-Mail %s" % mail
        s += rng.choice([". Mehr erfahren", ". Öffnungszeiten, Bewertungen und Anfahrt.", "."])
    if pers and pers not in s:
        F["Anrede_AP1"] = F["Titel_AP1"] = F["Ansprechpartner1"] = ""
    if fax and "Fax" not in s and "F:" not in s:
        fax = ""
    F["Telefon"], F["Fax"], F["Email"] = tel if tel in s else "", fax, mail if mail in s else ""
    if tel and tel not in s:
        F["Telefon"] = ""
    lines = [title]
    if url:
        lines.append(url)
    lines.append(s)
    if rng.random() < 0.3:
        lines.append(rng.choice(["Impressum · Datenschutz · Kontakt", "Bewertung: 4,5 · 23 Rezensionen",
                                 "Ähnliche Fragen", "Weitere Ergebnisse von %s »" % (dom or "dieser Website")]))
    if not url:
        F["Internet"] = ""
    text = "\n".join(lines)
    if rng.random() < 0.25:
        text = "\n" + text + "\n"
    return text, F


# 2 ---------------------------------------------------------------- imprint
def L_imprint(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    land = rec["land"]
    out = []
    nav = rng.random() < 0.35
    if nav:
        out.append(rng.choice(["Startseite   Leistungen   Über uns   Karriere   Kontakt",
                               "Home > Impressum", "☰ Menü", "Sie sind hier: Startseite / Impressum"]))
        out.append("")
    out.append(rng.choice(["Impressum", "IMPRESSUM", "Impressum & Datenschutz", "Imprint", "Impressum / Offenlegung"]))
    out.append("")
    if land == "D":
        out.append(rng.choice(["Angaben gemäß § 5 TMG", "Angaben gemäß § 5 DDG", "Angaben gem. § 5 TMG:",
                               "Diensteanbieter", "Verantwortlich für den Inhalt:", "Anbieter:"]))
    elif land == "A":
        out.append(rng.choice(["Offenlegung gemäß § 25 MedienG", "Informationspflicht laut § 5 E-Commerce Gesetz",
                               "Medieninhaber und Herausgeber:", "Angaben gemäß § 5 ECG und § 25 MedienG"]))
    else:
        out.append(rng.choice(["Kontaktadresse", "Verantwortliche Stelle", "Herausgeber"]))
    if rng.random() < 0.5:
        out.append("")
    out.append(rec["company"])
    if rng.random() < 0.15:
        d = rng.choice(DEPTS)
        out.append(d)
        F["FirmenBez2"] = d
    out.append(rec["street"])
    out.append(pc_city(rng, rec, p_prefix=0.1))
    if rng.random() < 0.35:
        out.append(rng.choice(COUNTRY_WORDS[land]))
    out.append("")
    if person:
        lab = rng.choice(["Vertreten durch:", "Vertreten durch den Geschäftsführer:", "Geschäftsführung:",
                          "Ansprechpartner:", "Vertretungsberechtigt:", "Kontaktperson:"])
        pl = person_line(rng, person, F, with_anrede=rng.random() < 0.3)
        if rng.random() < 0.5:
            out += [lab, pl]
        else:
            out.append(lab + " " + pl)
        out.append("")
    head = rng.choice(["Kontakt", "Kontakt:", "", "Kontaktmöglichkeiten"])
    if head:
        out.append(head)
    cl = contact_lines(rng, rec, F, fax_above=0.25, p_web=0.3)
    if cl:
        out.append(cl)
    out.append("")
    if rng.random() < 0.7:
        out.append(register_line(rng, rec))
    if rng.random() < 0.7:
        out.append(vat_line(rng, rec))
    if rng.random() < 0.35:
        out.append(bank_line(rng, rec))
    if rng.random() < 0.4:
        out.append("")
        out.append(rng.choice(["Streitschlichtung", "Haftung für Inhalte", "Verbraucherstreitbeilegung/Universalschlichtungsstelle"]))
        out.append(rng.choice(["Die Europäische Kommission stellt eine Plattform zur Online-Streitbeilegung (OS) bereit.",
                               "Als Diensteanbieter sind wir gemäß § 7 Abs.1 TMG für eigene Inhalte auf diesen Seiten nach den allgemeinen Gesetzen verantwortlich.",
                               "Wir sind nicht bereit oder verpflichtet, an Streitbeilegungsverfahren vor einer Verbraucherschlichtungsstelle teilzunehmen."]))
    if land == "A" and rng.random() < 0.4:
        out.append(rng.choice(["Aufsichtsbehörde: Magistrat der Stadt Wien", "Mitglied der WKÖ", "Unternehmensgegenstand: Dienstleistungen"]))
    text = "\n".join(out).strip("\n")
    if rng.random() < 0.2:
        text = "Wir verwenden Cookies, um Ihnen das beste Nutzererlebnis zu bieten.\nAlle akzeptieren   Einstellungen   Ablehnen\n\n" + text
    return maybe_crlf(rng, text, 0.3), F


# 3 ---------------------------------------------------------------- business directory entry
BRANCHES = [("apothek", "Apotheken"), ("inkasso", "Inkassounternehmen"), ("verlag", "Verlage"),
            ("versicher", "Versicherungen"), ("schule", "Schulen"), ("gemeinde", "Gemeindeverwaltung"),
            ("bank", "Banken und Sparkassen"), ("sparkasse", "Banken und Sparkassen"), ("partei", "Parteien"),
            ("verband", "Verbände und Vereine"), ("kammer", "Kammern und Innungen"), ("kasse", "Krankenkassen"),
            ("bezirkshauptmannschaft", "Behörden"), ("amt", "Ämter und Behörden"), ("magistrat", "Behörden"),
            ("hochschule", "Hochschulen"), ("universit", "Universitäten"), ("bau", "Bauunternehmen"),
            ("software", "Softwareentwicklung"), ("reisen", "Reisebüros"), ("druck", "Druckereien"),
            ("treuhand", "Treuhand und Steuerberatung"), ("rechtsanw", "Rechtsanwälte"), ("telekom", "Telekommunikation"),
            ("energie", "Energieversorger"), ("stadtwerke", "Energieversorger"), ("klinik", "Kliniken"),
            ("chirurg", "Ärzte: Plastische Chirurgie"), ("kirche", "Kirchengemeinden"), ("polizei", "Polizei")]
GENERIC_BRANCHES = ["Dienstleistungen", "Unternehmensberatung", "Onlinehandel", "Sanitärinstallation",
                    "IT-Dienstleistungen", "Handel", "Marketing", "Softwareentwicklung", "Großhandel"]


def branch_of(rng, rec):
    low = rec["company"].lower()
    for k, b in BRANCHES:
        if k in low:
            return b
    return rng.choice(GENERIC_BRANCHES)


def stars(rng):
    r = rng.randint(30, 50) / 10
    n = rng.randint(1, 480)
    full = int(round(r))
    st = "★" * full + "☆" * (5 - full)
    return rng.choice(["%s %s (%d)" % (("%.1f" % r).replace(".", ","), st, n),
                       "%s · %d Bewertungen" % (("%.1f" % r).replace(".", ","), n),
                       "%s\n%s\n(%d Bewertungen)" % (st, ("%.1f" % r).replace(".", ","), n),
                       "Bewertung %s von 5 (%d)" % (("%.1f" % r).replace(".", ","), n)])


def L_directory(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    out = []
    num = rng.random() < 0.5
    name = rec["company"]
    if num:
        name = "%d. %s" % (rng.randint(1, 25), name) if rng.random() < 0.8 else "%d %s" % (rng.randint(1, 25), name)
    if rng.random() < 0.3:
        out.append(rng.choice(["Gesponsert", "Premium-Eintrag", "Top-Treffer", "Anzeige"]))
    branch = branch_of(rng, rec)
    if rng.random() < 0.5:
        out.append(branch)
        out.append(name)
    else:
        out.append(name)
        out.append(branch)
    if rng.random() < 0.7:
        out.append(stars(rng))
    addr_one = rng.random() < 0.6
    pcc = pc_city(rng, rec, p_prefix=0.05)
    if addr_one:
        line = "%s, %s" % (rec["street"], pcc)
        if rng.random() < 0.4:
            line += rng.choice([" · 1,2 km", "  0,8 km", " (3,4 km)"])
        out.append(line)
    else:
        out.append(rec["street"])
        out.append(pcc)
    if rng.random() < 0.5:
        out.append(rng.choice(["Jetzt geöffnet · schließt um 18:00 Uhr", "Geschlossen – öffnet morgen um 08:00",
                               "Öffnet um 9:00", "Heute geöffnet: 08:00 - 16:30"]))
    style = pick_style(rng)
    if rec["phone"] and rng.random() < 0.85:
        t = fmt_phone(rec["phone"], style)
        out.append(rng.choice(["", "Tel. ", "📞 ", "Telefon: ", "☎ "]) + t)
        F["Telefon"] = t
    if rec["fax"] and rng.random() < 0.35:
        f = fmt_phone(rec["fax"], style)
        if rng.random() < 0.5:
            out.append("Fax\n" + f)
        else:
            out.append("Fax: " + f)
        F["Fax"] = f
    if person and rng.random() < 0.85:
        out.append(rng.choice(["Ansprechpartner: ", "Inhaber: ", "Kontakt: ", ""]) + person_line(rng, person, F))
    tail = []
    if rec["email"] and rng.random() < 0.6:
        if rng.random() < 0.5:
            tail.append("E-Mail: " + rec["email"])
            F["Email"] = rec["email"]
        else:
            tail.append("E-Mail senden")
    if rec["web"] and rng.random() < 0.6:
        if rng.random() < 0.5:
            w = fmt_web(rng, rec["web"])
            tail.append(w)
            F["Internet"] = w
        else:
            tail.append("Website")
    tail.append(rng.choice(["Route planen", "Route", "Anfahrt planen"]))
    if rng.random() < 0.5:
        tail.append(rng.choice(["Anrufen", "Merken", "Details"]))
    out.append(rng.choice(["\n", "   ", "\t"]).join(tail))
    if rng.random() < 0.3:
        out.append(rng.choice(["Weitere Standorte anzeigen", "Zum Eintrag", "Mehr Details »"]))
    return maybe_crlf(rng, "\n".join(out), 0.2), F


# 4 ---------------------------------------------------------------- map place card
PUA = ["\ue0c8", "\ue8b5", "\ue0b0", "\ue894", "\ue55f"]


def L_mapcard(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    out = [rec["company"]]
    if rng.random() < 0.7:
        r = rng.randint(30, 50) / 10
        out.append("%s\n%s\n(%d)" % (("%.1f" % r).replace(".", ","), "★" * int(r) + "☆" * (5 - int(r)), rng.randint(2, 900))
                   if rng.random() < 0.5 else "%s(%d)" % (("%.1f" % r).replace(".", ","), rng.randint(2, 900)))
    out.append(branch_of(rng, rec) if rng.random() < 0.8 else branch_of(rng, rec) + " in " + rec["city"])
    if rng.random() < 0.6:
        out.append(rng.choice(["Route\nSpeichern\nIn der Nähe\nAn Smartphone senden\nTeilen",
                               "Routenplaner   Speichern   Teilen", "Übersicht  Rezensionen  Info"]))
    icons = rng.random()
    ic = (lambda k: {"a": "📍 ", "h": "🕗 ", "w": "🌐 ", "p": "📞 "}[k]) if icons < 0.35 else \
         (lambda k: rng.choice(PUA) + "\n") if icons < 0.6 else (lambda k: "")
    labelled = icons >= 0.6 and rng.random() < 0.6
    addr = "%s, %s" % (rec["street"], pc_city(rng, rec, p_prefix=0.0, nbsp=0.1))
    if rng.random() < 0.3:
        addr += ", " + rng.choice(COUNTRY_WORDS[rec["land"]][:2])
    out.append(("Adresse: " if labelled else ic("a")) + addr)
    if rng.random() < 0.6:
        out.append(("Öffnungszeiten: " if labelled else ic("h")) +
                   rng.choice(["Geöffnet ⋅ Schließt um 17:00", "Geschlossen ⋅ Öffnet um 08:00 Mo", "Rund um die Uhr geöffnet",
                               "Öffnet bald ⋅ 09:00"]))
    if rec["web"] and rng.random() < 0.65:
        w = domain_of(rec)
        if w.startswith("www.") and rng.random() < 0.5:
            w = w[4:]
        out.append(("Website: " if labelled else ic("w")) + w)
        F["Internet"] = w
    if rec["phone"] and rng.random() < 0.85:
        t = fmt_phone(rec["phone"], rng.choice(["nat", "nat", "intl", "grouped"]))
        out.append(("Telefon: " if labelled else ic("p")) + t)
        F["Telefon"] = t
    if rng.random() < 0.35:
        out.append("Plus Code: %s%s%s%s+%s%s %s" % (tuple(rng.choice("23456789CFGHJMPQRVWX") for _ in range(6)) + (rec["city"],)))
    if rng.random() < 0.3:
        out.append(rng.choice(["Inhaber? Unternehmen beanspruchen", "Änderung vorschlagen", "Fragen & Antworten"]))
    return "\n".join(out), F


# 5 ---------------------------------------------------------------- profile block
def L_profile(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    p = person or make_person(rng, rec["land"])
    out = []
    name = person_line(rng, p, F, with_anrede=False)
    out.append(name)
    if rng.random() < 0.3:
        out.append(rng.choice(["(Sie/Ihr)", "· 2.", "· 1. Grades", "Sie/Ihr · 3.+"]))
    role = role_for(rng, p)
    out.append(rng.choice(["%s bei %s", "%s | %s", "%s – %s"]) % (role, rec["company"]))
    if rng.random() < 0.5:
        out.append("%s, %s · Kontaktinfo" % (rec["city"], rng.choice(COUNTRY_WORDS[rec["land"]][:2])))
    out.append(rng.choice(["500+ Kontakte", "312 Kontakte", "1.024 Follower · 500+ Kontakte", "87 Kontakte"]))
    if rng.random() < 0.5:
        out.append(rng.choice(["Vernetzen   Nachricht   Mehr", "Nachricht senden", "Folgen  Kontakt hinzufügen"]))
    out.append("")
    out.append(rng.choice(["Kontaktinfo", "Kontaktdaten", "Geschäftliche Kontaktdaten", "Contact info"]))
    if rng.random() < 0.5:
        out.append("Unternehmen\n" + rec["company"])
    else:
        out.append(rng.choice(["Firma: ", "Arbeitgeber: ", "Organisation: "]) + rec["company"])
    st = rng.choice(["Adresse\n", "Geschäftsadresse: ", "Adresse (geschäftlich)\n", "Firmenadresse\n"])
    if rng.random() < 0.5:
        out.append(st + "%s, %s" % (rec["street"], pc_city(rng, rec)))
    else:
        out.append(st + "%s\n%s" % (rec["street"], pc_city(rng, rec)))
    style = pick_style(rng)
    if rec["phone"] and rng.random() < 0.8:
        t = fmt_phone(rec["phone"], style)
        out.append(rng.choice(["Telefon\n%s (Arbeit)", "Telefon (geschäftlich): %s", "Telefon: %s", "Phone\n%s (Work)"]) % t)
        F["Telefon"] = t
    if rng.random() < 0.35:
        m = fmt_phone(rec["mobile"], style)
        out.append(rng.choice(["Mobil: %s", "%s (Mobil)", "Handy\n%s"]) % m)
        if not F["Telefon"]:
            F["Telefon"] = m
    if rec["email"] and rng.random() < 0.7:
        out.append(rng.choice(["E-Mail\n", "E-Mail: ", "Email\n"]) + rec["email"])
        F["Email"] = rec["email"]
    if rec["web"] and rng.random() < 0.5:
        w = fmt_web(rng, rec["web"])
        out.append(rng.choice(["Website\n%s (Unternehmen)", "Website: %s", "Webseite\n%s"]) % w)
        F["Internet"] = w
    if rng.random() < 0.4:
        out.append("")
        out.append(rng.choice(["Info", "Über mich", "Aktivitäten"]))
        out.append(rng.choice(["Seit über 10 Jahren begeistert von Prozessen, Menschen und guten Lösungen. 🚀",
                               "Offen für neue Kontakte aus der Branche.",
                               "Beiträge · Kommentare · Bilder"]))
    return "\n".join(out), F


# 6 ---------------------------------------------------------------- contact page
def L_contactpage(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    out = []
    if rng.random() < 0.35:
        out.append(rng.choice(["Diese Website verwendet Cookies. Einige sind essenziell, andere helfen uns, das Angebot zu verbessern.\nAlle akzeptieren   Einstellungen",
                               "🍪 Wir nutzen Cookies.\nAkzeptieren\nAblehnen\nMehr erfahren"]))
        out.append("")
    out.append(rng.choice(["Kontakt & Anfahrt", "Kontakt", "So erreichen Sie uns", "Kontaktieren Sie uns", "Standort & Kontakt"]))
    if rng.random() < 0.5:
        out.append(rng.choice(["Wir freuen uns auf Ihre Nachricht!", "Haben Sie Fragen? Rufen Sie uns an oder schreiben Sie uns.",
                               "Unser Team ist gerne für Sie da."]))
    out.append("")
    icons = rng.random() < 0.4
    out.append(rec["company"])
    if person and rng.random() < 0.6:
        out.append(rng.choice(["z. Hd. ", "Ansprechpartner: ", "", "Ihre Ansprechpartnerin: " if person["female"] else "Ihr Ansprechpartner: "])
                   + person_line(rng, person, F))
    out.append(("📍 " if icons else "") + rec["street"])
    out.append(pc_city(rng, rec, p_prefix=0.1))
    out.append("")
    style = pick_style(rng)
    if icons:
        if rec["phone"] and rng.random() < 0.9:
            t = fmt_phone(rec["phone"], style)
            out.append("📞 " + t)
            F["Telefon"] = t
        if rec["fax"] and rng.random() < 0.5:
            f = fmt_phone(rec["fax"], style)
            out.append("📠 " + f)
            F["Fax"] = f
        if rec["email"] and rng.random() < 0.9:
            out.append(rng.choice(["✉️ ", "📧 ", "✉ "]) + rec["email"])
            F["Email"] = rec["email"]
        if rec["web"] and rng.random() < 0.4:
            w = fmt_web(rng, rec["web"])
            out.append("🌐 " + w)
            F["Internet"] = w
    else:
        tab = rng.random() < 0.4
        lab = {"tel": "Telefon:\t" if tab else rng.choice(["Telefon: ", "Tel.: "]),
               "fax": "Fax:\t\t" if tab else rng.choice(["Fax: ", "Telefax: "]),
               "mob": "Mobil:\t\t" if tab else "Mobil: ",
               "mail": "E-Mail:\t\t" if tab else "E-Mail: ", "web": "Web:\t\t" if tab else "Web: "}
        cl = contact_lines(rng, rec, F, style=style, p_web=0.3, labels=lab, allow_mobile=bool(person))
        if cl:
            out.append(cl)
    if rng.random() < 0.5:
        out.append("")
        hl = hours_lines(rng)
        if not hl[0].startswith("Öffnungszeiten"):
            out.append(rng.choice(["Öffnungszeiten", "Bürozeiten", "Geschäftszeiten"]))
        out += hl
    if rng.random() < 0.6:
        out.append("")
        out.append(rng.choice(["Kontaktformular", "Schreiben Sie uns"]))
        out += rng.choice([["Name*", "E-Mail*", "Telefon", "Nachricht*", "Ich habe die Datenschutzerklärung gelesen und akzeptiere sie.*", "Absenden"],
                           ["Vorname", "Nachname", "Ihre E-Mail-Adresse", "Betreff", "Ihre Nachricht", "Senden"],
                           ["Anrede", "Frau\tHerr\tDivers", "Ihr Name", "Ihre Nachricht an uns", "Nachricht senden"]])
    if rng.random() < 0.5:
        out.append("")
        out.append(rng.choice(["Karte laden\nMit dem Laden der Karte akzeptieren Sie die Datenschutzerklärung des Kartenanbieters.\nKarte immer entsperren",
                               "Kartendaten © 2024 GeoBasis-DE/BKG   Nutzungsbedingungen   Fehler bei Google Maps melden".replace("Google Maps", "Karten"),
                               "+\n−\nVergrößern\nVerkleinern\nLeaflet | © OpenStreetMap-Mitwirkende",
                               "Route planen"]))
    return maybe_crlf(rng, "\n".join(out), 0.25), F


# 7 ---------------------------------------------------------------- tab separated row
def split_street(st):
    m = re.search(r"\s(\d)", st)
    if not m:
        return None
    name, num = st[:m.start()].strip(), st[m.start():].strip()
    if not name or not re.match(r"^\d+\s?[a-zA-Z]?(?:\s?[-–/]\s?[\w.]+)*$", num):
        return None
    return name, num


def table_row_fields(rng, rec, person, F):
    """Choose columns and values for spreadsheet-like rows. Returns list of (header, value)."""
    cols = []
    cols.append((rng.choice(["Firma", "Firmenname", "Unternehmen", "Company", "Name 1", "Organisation"]), rec["company"]))
    F["Firmenbez1"] = rec["company"]
    if person:
        if rng.random() < 0.6:
            cols.append((rng.choice(["Anrede", "Salutation"]), person["anrede"]))
            F["Anrede_AP1"] = person["anrede"]
        if person["titel"] and rng.random() < 0.7:
            cols.append(("Titel", person["titel"]))
            F["Titel_AP1"] = person["titel"]
        if rng.random() < 0.6:
            cols.append((rng.choice(["Vorname", "First Name"]), person["given"]))
            cols.append((rng.choice(["Nachname", "Last Name", "Name"]), person["sur"]))
            F["_joined"].add("Ansprechpartner1")
        else:
            cols.append((rng.choice(["Ansprechpartner", "Kontakt", "Kontaktperson"]), person["name"]))
        F["Ansprechpartner1"] = person["name"]
    sp = split_street(rec["street"])
    if sp and rng.random() < 0.35:
        cols.append((rng.choice(["Straße", "Strasse", "Street"]), sp[0]))
        cols.append((rng.choice(["Hausnr.", "Nr.", "Hausnummer", "No."]), sp[1]))
        F["Strasse"] = sp[0] + " " + sp[1]
        F["_joined"].add("Strasse")
    else:
        cols.append((rng.choice(["Straße", "Strasse", "Adresse", "Anschrift", "Street"]), rec["street"]))
        F["Strasse"] = rec["street"]
    if rng.random() < 0.12:
        cols.append(("PLZ Ort", rec["pc"] + " " + rec["city"]))
    else:
        cols.append((rng.choice(["PLZ", "Postleitzahl", "ZIP"]), rec["pc"]))
        cols.append((rng.choice(["Ort", "Stadt", "City"]), rec["city"]))
    F["plz"], F["Ort"] = rec["pc"], rec["city"]
    if rng.random() < 0.4:
        cols.append((rng.choice(["Land", "Country"]), rng.choice(COUNTRY_WORDS[rec["land"]])))
    style = rng.choice(["intl", "nat", "natslash", "double0", "natdash"])
    if rec["phone"] and rng.random() < 0.8:
        t = fmt_phone(rec["phone"], style)
        cols.append((rng.choice(["Telefon", "Tel.", "Phone"]), t))
        F["Telefon"] = t
    if rec["fax"] and rng.random() < 0.45:
        f = fmt_phone(rec["fax"], style)
        cols.append((rng.choice(["Fax", "Telefax"]), f))
        F["Fax"] = f
    if rec["email"] and rng.random() < 0.8:
        cols.append((rng.choice(["E-Mail", "Email", "Mail"]), rec["email"]))
        F["Email"] = rec["email"]
    if rec["web"] and rng.random() < 0.45:
        w = fmt_web(rng, rec["web"])
        cols.append((rng.choice(["Internet", "Web", "Homepage", "Website"]), w))
        F["Internet"] = w
    return cols


def L_tsvrow(rng, rec, person):
    F = new_fields(rec)
    F["_joined"] = set()
    cols = table_row_fields(rng, rec, person, F)
    lead = []
    if rng.random() < 0.3:
        lead = [("Nr.", str(rng.randint(1, 400)))]
    if rng.random() < 0.2:
        lead.append(("Kundennr.", "K-%05d" % rng.randint(100, 99999)))
    cols = lead + cols
    if rng.random() < 0.2:
        cols.append(("Notiz", rng.choice(["Rückruf erbeten", "", "Messe 2024", "neu"])))
    if rng.random() < 0.2:
        cols.append(("Status", rng.choice(["aktiv", "Interessent", "Bestandskunde"])))
    header = rng.random() < 0.45
    row = "\t".join(v for _, v in cols)
    text = ("\t".join(h for h, _ in cols) + "\n" + row) if header else row
    if rng.random() < 0.5:
        text += "\n"
    return maybe_crlf(rng, text, 0.6), F


# 8 ---------------------------------------------------------------- semicolon CSV
def csv_quote(v, always):
    if always or ";" in v or '"' in v:
        return '"' + v.replace('"', '""') + '"'
    return v


def L_csvrow(rng, rec, person):
    F = new_fields(rec)
    F["_joined"] = set()
    cols = table_row_fields(rng, rec, person, F)
    if rng.random() < 0.25:
        cols = [("ID", str(rng.randint(1000, 9999)))] + cols
    always = rng.random() < 0.35
    sep = ";" if rng.random() < 0.9 else ","
    if sep == ",":
        always = True
    header = rng.random() < 0.5
    row = sep.join(csv_quote(v, always) for _, v in cols)
    if rng.random() < 0.15:
        row += sep
    text = (sep.join(csv_quote(h, always) for h, _ in cols) + "\n" + row) if header else row
    if rng.random() < 0.4:
        text += "\n"
    return maybe_crlf(rng, text, 0.5), F


# 9 ---------------------------------------------------------------- mail signature
def L_signature(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    out = []
    if rng.random() < 0.6:
        out.append(rng.choice(["Mit freundlichen Grüßen", "Viele Grüße", "Beste Grüße", "Freundliche Grüße",
                               "Mit besten Grüßen aus %s" % rec["city"], "Liebe Grüße", "Kind regards"]))
        out.append("")
    style = pick_style(rng)
    if person:
        pre = "i. A. " if rng.random() < 0.2 else ("ppa. " if rng.random() < 0.05 else "")
        out.append(pre + person_line(rng, person, F, with_anrede=False))
        if rng.random() < 0.7:
            out.append(role_for(rng, person))
        if rng.random() < 0.3:
            out.append("")
    else:
        out.append(rng.choice(["Ihr Team der", "Ihr Kundenservice", "Ihr Support-Team"]))
    sepline = rng.random() < 0.25
    if sepline:
        out.append(rng.choice(["--", "______________________________", "-- ", "————————"]))
    out.append(rec["company"])
    oneline = rng.random() < 0.45
    pcc = pc_city(rng, rec, p_prefix=0.2)
    if oneline:
        out.append(rng.choice([" | ", " · ", ", ", " • "]).join([rec["street"], pcc]))
    else:
        out.append(rec["street"])
        out.append(pcc)
    if rng.random() < 0.2:
        out.append(rng.choice(COUNTRY_WORDS[rec["land"]]))
    if rng.random() < 0.3:
        out.append("")
    tline = rng.random() < 0.45
    segs = []
    labs = rng.choice([{"tel": "T ", "fax": "F ", "mob": "M ", "mail": "E ", "web": "W "},
                       {"tel": "Tel. ", "fax": "Fax ", "mob": "Mobil ", "mail": "", "web": ""},
                       {"tel": "Telefon: ", "fax": "Telefax: ", "mob": "Mobil: ", "mail": "E-Mail: ", "web": "Web: "},
                       {"tel": "fon ", "fax": "fax ", "mob": "mobil ", "mail": "mail ", "web": "web "},
                       {"tel": "T: ", "fax": "F: ", "mob": "M: ", "mail": "E: ", "web": "W: "},
                       {"tel": "Phone: ", "fax": "Fax: ", "mob": "Mobile: ", "mail": "Email: ", "web": ""}])
    if person and rng.random() < 0.3:
        labs = dict(labs)
    cl = contact_lines(rng, rec, F, style=style, labels=labs, allow_mobile=bool(person), p_fax=0.45, p_web=0.55)
    if cl:
        lines = cl.split("\n")
        if tline and len(lines) > 1:
            out.append(rng.choice(["  |  ", " | ", " · ", "   "]).join(lines))
        else:
            out += lines
    if rng.random() < 0.5:
        out.append("")
        leg = []
        if rec["land"] == "D":
            leg.append("Sitz der Gesellschaft: %s" % rec["city"])
        leg.append(register_line(rng, rec))
        if person and rng.random() < 0.5:
            gf = make_person(rng, rec["land"])
            leg.append("Geschäftsführung: %s %s" % (gf["given"], gf["sur"]))
        if rng.random() < 0.5:
            leg.append(vat_line(rng, rec))
        out.append(rng.choice([" | ", "\n", " · "]).join(leg))
    if rng.random() < 0.3:
        out.append("")
        out.append(rng.choice(["Diese E-Mail kann vertrauliche Informationen enthalten. Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte sofort den Absender.",
                               "🌱 Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.",
                               "Besuchen Sie uns auf der Messe – Halle 4, Stand B12!"]))
    text = "\n".join(out)
    if rng.random() < 0.3:
        text = text.replace("\n", "\n", 1)
        text = rng.choice(["> ", ""]) and "\n".join("> " + l if l else ">" for l in text.split("\n")) or text
    return maybe_crlf(rng, text, 0.4), F


# 10 --------------------------------------------------------------- mail program contact card
def L_mailcard(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    style = rng.choice(["intl", "nat", "intl0", "natslash", "natparen"])
    v = rng.randrange(4)
    out = []
    p = person
    if v == 0:
        # printed memo-style contact, label TAB value
        if p:
            full = person_line(rng, p, F, with_anrede=False)
            out.append("Vollständiger Name:\t" + full)
            out.append("Nachname:\t" + p["sur"])
            out.append("Vorname:\t" + p["given"])
            if rng.random() < 0.5:
                out.append("Anrede:\t" + p["anrede"])
                F["Anrede_AP1"] = p["anrede"]
            if rng.random() < 0.5:
                out.append("Position:\t" + role_for(rng, p))
        out.append("Firma:\t" + rec["company"])
        if rng.random() < 0.2:
            d = rng.choice(DEPTS)
            out.append("Abteilung:\t" + d)
            F["FirmenBez2"] = d
        out.append("Geschäftlich:\t" + rec["street"])
        out.append("\t" + pc_city(rng, rec))
        if rng.random() < 0.5:
            out.append("\t" + COUNTRY_WORDS[rec["land"]][0])
        if rec["phone"] and rng.random() < 0.85:
            t = fmt_phone(rec["phone"], style)
            out.append("Telefon geschäftlich:\t" + t)
            F["Telefon"] = t
        if rec["fax"] and rng.random() < 0.6:
            f = fmt_phone(rec["fax"], style)
            out.append("Fax geschäftlich:\t" + f)
            F["Fax"] = f
        if p and rng.random() < 0.4:
            m = fmt_phone(rec["mobile"], style)
            out.append("Mobiltelefon:\t" + m)
            if not F["Telefon"]:
                F["Telefon"] = m
        if rec["email"] and rng.random() < 0.85:
            out.append("E-Mail:\t" + rec["email"])
            F["Email"] = rec["email"]
            if p and rng.random() < 0.5:
                out.append("E-Mail-Anzeige als:\t%s (%s)" % (p["name"], rec["email"]))
        if rec["web"] and rng.random() < 0.5:
            w = fmt_web(rng, rec["web"])
            out.append("Webseite:\t" + w)
            F["Internet"] = w
        if rng.random() < 0.3:
            out.append("Kategorien:\t" + rng.choice(["Lieferanten", "Kunden", "Geschäftlich"]))
    elif v == 1:
        # card as the desktop mail program shows it, label above value
        disp = p["name"] if p else rec["company"]
        out.append(disp)
        if p:
            F["Ansprechpartner1"] = p["name"]
            if rng.random() < 0.6:
                out.append(role_for(rng, p))
            out.append(rec["company"])
        out.append("")
        out.append(rng.choice(["Kontakt\nE-Mail\nChat\nAnruf\nBesprechung", "Kontaktinformationen", "Kontakt"]))
        if rec["email"] and rng.random() < 0.9:
            out.append("E-Mail\n" + rec["email"])
            F["Email"] = rec["email"]
        if rec["phone"] and rng.random() < 0.85:
            t = fmt_phone(rec["phone"], style)
            out.append(rng.choice(["Geschäftlich\n", "Telefon (geschäftlich)\n", "Arbeit\n"]) + t)
            F["Telefon"] = t
        if rec["fax"] and rng.random() < 0.5:
            f = fmt_phone(rec["fax"], style)
            out.append(rng.choice(["Fax (geschäftlich)\n", "Fax geschäftlich\n"]) + f)
            F["Fax"] = f
        out.append(rng.choice(["Geschäftsadresse\n", "Adresse (geschäftlich)\n", "Arbeit\n"]) +
                   "%s\n%s" % (rec["street"], pc_city(rng, rec)) +
                   ("\n" + COUNTRY_WORDS[rec["land"]][0] if rng.random() < 0.5 else ""))
        if rng.random() < 0.4:
            out.append("Organisation\n" + rec["company"] + ("\n" + role_for(rng, p) if p and rng.random() < 0.5 else ""))
    elif v == 2:
        # mail client address book (labels with colon, value same line)
        if p:
            out.append("Anzeigename: " + p["name"])
            F["Ansprechpartner1"] = p["name"]
            out.append("Vorname: " + p["given"])
            out.append("Nachname: " + p["sur"])
        out.append("Organisation: " + rec["company"])
        if rng.random() < 0.3:
            d = rng.choice(DEPTS)
            out.append("Abteilung: " + d)
            F["FirmenBez2"] = d
        if rec["email"]:
            out.append("Primäre E-Mail: " + rec["email"])
            F["Email"] = rec["email"]
        if rec["phone"] and rng.random() < 0.9:
            t = fmt_phone(rec["phone"], style)
            out.append(rng.choice(["Dienstlich: ", "Geschäftlich: ", "Arbeit: "]) + t)
            F["Telefon"] = t
        if rec["fax"] and rng.random() < 0.5:
            f = fmt_phone(rec["fax"], style)
            out.append("Fax: " + f)
            F["Fax"] = f
        if p and rng.random() < 0.4:
            m = fmt_phone(rec["mobile"], style)
            out.append("Mobil: " + m)
            if not F["Telefon"]:
                F["Telefon"] = m
        out.append(rng.choice(["Dienstlich:", "Geschäftlich:", "Adresse (Arbeit):"]))
        out.append(rec["street"])
        out.append(pc_city(rng, rec) if rng.random() < 0.6 else rec["city"] + "\n" + rec["pc"])
        if rng.random() < 0.5:
            out.append(COUNTRY_WORDS[rec["land"]][0])
        if rec["web"] and rng.random() < 0.4:
            w = fmt_web(rng, rec["web"])
            out.append("Webseite: " + w)
            F["Internet"] = w
    else:
        # English-language client
        if p:
            out.append("Name: " + person_line(rng, p, F, with_anrede=False))
            if rng.random() < 0.5:
                out.append("Job title: " + role_for(rng, p))
        out.append("Company: " + rec["company"])
        out.append("Business address: %s, %s" % (rec["street"], pc_city(rng, rec)) +
                   (", " + COUNTRY_WORDS[rec["land"]][1] if rng.random() < 0.5 else ""))
        if rec["phone"] and rng.random() < 0.85:
            t = fmt_phone(rec["phone"], "intl")
            out.append("Business phone: " + t)
            F["Telefon"] = t
        if rec["fax"] and rng.random() < 0.5:
            f = fmt_phone(rec["fax"], "intl")
            out.append("Business fax: " + f)
            F["Fax"] = f
        if rec["email"] and rng.random() < 0.9:
            out.append("Email: " + rec["email"])
            F["Email"] = rec["email"]
        if rec["web"] and rng.random() < 0.4:
            w = fmt_web(rng, rec["web"])
            out.append("Web page: " + w)
            F["Internet"] = w
    return maybe_crlf(rng, "\n".join(out), 0.5), F


# 11 --------------------------------------------------------------- vCard
def vesc(s):
    return s.replace("\\", "\\\\").replace(",", "\\,").replace(";", "\\;")


def fold(line, width=75):
    b = line
    if len(b) <= width:
        return [b]
    out = [b[:width]]
    b = b[width:]
    while b:
        out.append(" " + b[:width - 1])
        b = b[width - 1:]
    return out


def L_vcard(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    ver = rng.choice(["2.1", "3.0", "3.0", "4.0"])
    p = person
    L = ["BEGIN:VCARD", "VERSION:" + ver]
    org = vesc(rec["company"]) if ver != "2.1" else rec["company"].replace(";", "\\;")
    if p:
        prefix = ""
        if rng.random() < 0.3:
            prefix = p["anrede"]
            F["Anrede_AP1"] = p["anrede"]
        if p["titel"]:
            prefix = (prefix + " " + p["titel"]).strip()
            F["Titel_AP1"] = p["titel"]
        L.append("N%s:%s;%s;;%s;" % (";CHARSET=UTF-8" if ver == "2.1" else "", p["sur"], p["given"], prefix))
        L.append("FN%s:%s" % (";CHARSET=UTF-8" if ver == "2.1" else "", ((p["titel"] + " ") if p["titel"] else "") + p["name"]))
        F["Ansprechpartner1"] = p["name"]
    else:
        if ver != "2.1":
            L.append("N:;;;;")
        L.append("FN:" + (vesc(rec["company"]) if ver != "2.1" else rec["company"]))
    if rng.random() < 0.15:
        d = rng.choice(DEPTS)
        L.append("ORG:%s;%s" % (org, d))
        F["FirmenBez2"] = d
    else:
        L.append(("ORG;CHARSET=UTF-8:" if ver == "2.1" else "ORG:") + org)
    if p and rng.random() < 0.5:
        L.append("TITLE:" + vesc(role_for(rng, p)))
    country = rng.choice(COUNTRY_WORDS[rec["land"]][:2]) if rng.random() < 0.7 else ""
    st = vesc(rec["street"]) if ver != "2.1" else rec["street"]
    city = vesc(rec["city"]) if ver != "2.1" else rec["city"]
    adr_val = ";;%s;%s;;%s;%s" % (st, city, rec["pc"], country)
    if ver == "2.1":
        L.append("ADR;WORK;CHARSET=UTF-8:" + adr_val)
    elif ver == "3.0":
        if rng.random() < 0.3:
            L.append("item1.ADR;type=WORK;type=pref:" + adr_val)
            L.append("item1.X-ABADR:" + {"D": "de", "A": "at", "CH": "ch", "FL": "li"}[rec["land"]])
        else:
            L.append("ADR;TYPE=WORK:" + adr_val)
    else:
        label = "%s\\n%s %s" % (st, rec["pc"], city)
        L.append('ADR;TYPE=work;LABEL="%s":%s' % (label, adr_val))
    style = rng.choice(["intl", "intl", "nat", "dash"])
    if rec["phone"] and rng.random() < 0.85:
        t = fmt_phone(rec["phone"], style)
        if ver == "2.1":
            L.append("TEL;WORK;VOICE:" + t)
        elif ver == "3.0":
            L.append("TEL;TYPE=WORK,VOICE:" + t)
        else:
            t = fmt_phone(rec["phone"], "dash")
            L.append('TEL;VALUE=uri;TYPE="work,voice":tel:' + t)
        F["Telefon"] = t
    if rec["fax"] and rng.random() < 0.55:
        f = fmt_phone(rec["fax"], style)
        if ver == "2.1":
            L.append("TEL;WORK;FAX:" + f)
        elif ver == "3.0":
            L.append("TEL;TYPE=WORK,FAX:" + f)
        else:
            f = fmt_phone(rec["fax"], "dash")
            L.append('TEL;VALUE=uri;TYPE="work,fax":tel:' + f)
        F["Fax"] = f
    if p and rng.random() < 0.35:
        m = fmt_phone(rec["mobile"], "intl")
        L.append({"2.1": "TEL;CELL:", "3.0": "TEL;TYPE=CELL:", "4.0": 'TEL;VALUE=uri;TYPE="cell":tel:'}[ver] + m)
        if not F["Telefon"]:
            F["Telefon"] = m
    if rec["email"] and rng.random() < 0.85:
        L.append({"2.1": "EMAIL;INTERNET:", "3.0": "EMAIL;TYPE=INTERNET,WORK:", "4.0": "EMAIL;TYPE=work:"}[ver] + rec["email"])
        F["Email"] = rec["email"]
    if rec["web"] and rng.random() < 0.55:
        w = rec["web"] if rng.random() < 0.7 else fmt_web(rng, rec["web"])
        L.append(("URL;WORK:" if ver == "2.1" else "URL:") + w)
        F["Internet"] = w
    if ver != "2.1" and rng.random() < 0.4:
        L.append("REV:20%02d%02d%02dT%02d%02d%02dZ" % (rng.randint(18, 24), rng.randint(1, 12), rng.randint(1, 28),
                                                       rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)))
    if ver == "3.0" and rng.random() < 0.3:
        L.append("PRODID:-//Adressbuch//DE")
    L.append("END:VCARD")
    lines = []
    for l in L:
        lines += fold(l)
    text = "\r\n".join(lines) + ("\r\n" if rng.random() < 0.7 else "")
    if rng.random() < 0.15:
        text = text.replace("\r\n", "\n")
    return text, F


# 12 --------------------------------------------------------------- invoice / delivery note
def L_invoice(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    kind = rng.choice(["Rechnung", "Lieferschein", "Auftragsbestätigung", "Angebot", "Gutschrift"])
    out = []
    if rng.random() < 0.5:
        out.append(kind.upper() if rng.random() < 0.5 else kind)
        out.append("")
    out.append(rng.choice({"Rechnung": ["Rechnungsadresse", "Rechnungsempfänger:", "Rechnungsanschrift"],
                           "Lieferschein": ["Lieferadresse", "Lieferanschrift:", "Warenempfänger", "Versandadresse"],
                           "Auftragsbestätigung": ["Auftraggeber:", "Kunde", "Rechnungsadresse"],
                           "Angebot": ["Angebot für:", "Empfänger", "Kunde:"],
                           "Gutschrift": ["Gutschriftsempfänger", "Empfänger:"]}[kind]))
    out.append(rec["company"])
    if rng.random() < 0.25:
        d = rng.choice(DEPTS)
        out.append(d)
        F["FirmenBez2"] = d
    if person:
        mode = rng.randrange(5)
        if mode == 0:
            out.append("z. Hd. " + person_line(rng, person, F, herrn=True))
        elif mode == 1:
            out.append(rng.choice(["z. Hd.", "zu Händen", "Attn.", "z.Hd."]))
            out.append(person_line(rng, person, F, herrn=True))
        elif mode == 2:
            out.append(person_line(rng, person, F, with_anrede=True, herrn=True))
        elif mode == 3:
            out.append("Attn. " + person_line(rng, person, F, with_anrede=False))
        else:
            out.append("zu Händen " + person_line(rng, person, F, herrn=True))
    out.append(rec["street"])
    out.append(pc_city(rng, rec, p_prefix=0.25))
    if rng.random() < 0.4:
        out.append(rng.choice(COUNTRY_WORDS[rec["land"]]))
    out.append("")
    no = "%s-%d-%05d" % ({"Rechnung": "RE", "Lieferschein": "LS", "Auftragsbestätigung": "AB", "Angebot": "AN",
                          "Gutschrift": "GS"}[kind], rng.randint(2022, 2025), rng.randint(1, 99999))
    meta = ["%s-Nr.: %s" % (kind if kind != "Auftragsbestätigung" else "AB", no),
            "Datum: %02d.%02d.%d" % (rng.randint(1, 28), rng.randint(1, 12), rng.randint(2022, 2025)),
            "Kundennummer: %d" % rng.randint(10000, 99999)]
    if kind == "Lieferschein":
        meta.append("Versandart: %s" % rng.choice(["DHL Paket", "Spedition", "Abholung", "Post.at"]))
    if kind == "Rechnung" and rng.random() < 0.5:
        meta.append(vat_line(rng, rec).replace("USt-IdNr.", "Ihre USt-IdNr.").replace("UID-Nr.", "Ihre UID-Nr."))
    if rng.random() < 0.5:
        out.append("\t".join(meta) if rng.random() < 0.3 else "\n".join(meta))
    else:
        out.insert(0, "\n".join(meta) + "\n")
    if rng.random() < 0.45:
        cl = contact_lines(rng, rec, F, p_tel=0.7, p_fax=0.3, p_mail=0.6, p_web=0.1, fax_above=0.2)
        if cl:
            out.append(cl)
    if rng.random() < 0.5:
        out.append("")
        out.append(rng.choice(["Pos.\tMenge\tArtikel\tEinzelpreis\tGesamt",
                               "Pos  Artikel-Nr.  Bezeichnung  Menge"]))
        out.append(rng.choice(["1\t2\tToner schwarz\t49,90 €\t99,80 €", "1  10-4411  Ordner A4 breit  20 Stk.",
                               "1\t1\tWartungspauschale\t180,00 €\t180,00 €"]))
    return maybe_crlf(rng, "\n".join(out).strip("\n"), 0.3), F


# 13 --------------------------------------------------------------- chat message
CHAT_NAMES = ["Jan", "Lisa", "Tobias", "Mia", "Kai", "Sandra", "Felix", "Nina", "Ben", "Carla"]


def L_chat(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    who = rng.choice(CHAT_NAMES)
    who2 = rng.choice([n for n in CHAT_NAMES if n != who])
    hh, mm = rng.randint(7, 18), rng.randint(0, 59)
    fmt = rng.randrange(4)
    if fmt == 0:
        head = "[%02d:%02d] %s: " % (hh, mm, who)
    elif fmt == 1:
        head = "[%02d.%02d.%02d, %02d:%02d:%02d] %s %s: " % (rng.randint(1, 28), rng.randint(1, 12), rng.randint(22, 25),
                                                          hh, mm, rng.randint(0, 59), who, rng.choice(SURNAMES))
    elif fmt == 2:
        head = "%s %s  %02d:%02d\n" % (who, rng.choice(SURNAMES), hh, mm)
    else:
        head = "%s\n" % who
    intro = rng.choice(["hier die Adresse:", "Adresse für die Lieferung:", "kannst du das bitte hinschicken?",
                        "die neue Anschrift vom Kunden", "hab die Daten:", "bitte an diese Adresse:", "fyi",
                        "für die Rechnung:"])
    lines = []
    if rng.random() < 0.3:
        prev = "[%02d:%02d] %s: %s" % (hh, max(0, mm - 3), who2, rng.choice(["Hast du die Adresse?", "wohin soll das Paket?", "Moin! 👋"])) \
            if fmt == 0 else "%s: %s" % (who2, rng.choice(["Hast du die Adresse?", "wohin nochmal?"]))
        lines.append(prev)
    block = [rec["company"]]
    if person and rng.random() < 0.9:
        if rng.random() < 0.5:
            block.append(rng.choice(["z. Hd. ", "Attn. ", "Ansprechpartner: ", ""]) + person_line(rng, person, F, herrn=True))
        else:
            block.append(person_line(rng, person, F, herrn=True))
    one = rng.random() < 0.35
    pcc = pc_city(rng, rec, p_prefix=0.1)
    if one:
        addr = ", ".join(block + [rec["street"], pcc])
        body = intro + " " + addr
    else:
        body = intro + "\n" + "\n".join(block + [rec["street"], pcc])
    if rec["phone"] and rng.random() < 0.5:
        t = fmt_phone(rec["phone"], pick_style(rng))
        body += rng.choice(["\nTel " + t, "\ntel.: " + t, " – Tel. " + t, "\n" + t])
        F["Telefon"] = t
    if rec["email"] and rng.random() < 0.3:
        body += rng.choice(["\n", " / "]) + rec["email"]
        F["Email"] = rec["email"]
    body += rng.choice(["", " 👍", " 🙏", "\n👍", " 😊", "\ndanke!", ""])
    lines.append(head + body)
    if rng.random() < 0.4:
        lines.append(rng.choice(["%s: super, danke" % who2, "[%02d:%02d] %s: 👍" % (hh, min(59, mm + 1), who2), "Gesehen", "✓✓"]))
    return "\n".join(lines), F


# 14 --------------------------------------------------------------- form with separate fields
def L_form(rng, rec, person):
    F = new_fields(rec)
    F["_joined"] = set()
    mode = rng.choice(["colon", "tab", "below", "colon", "tab"])

    def put(label, value):
        if mode == "colon":
            return "%s: %s" % (label, value)
        if mode == "tab":
            return "%s\t%s" % (label, value)
        return "%s\n%s" % (label, value)

    out = []
    if rng.random() < 0.4:
        out.append(rng.choice(["Kundendaten", "Ihre Angaben", "Stammdaten bearbeiten", "Rechnungsanschrift", "Lieferantendaten"]))
    out.append(put(rng.choice(["Firma", "Firmenname", "Unternehmen", "Firma / Organisation"]), rec["company"]))
    F["Firmenbez1"] = rec["company"]
    if rng.random() < 0.15:
        d = rng.choice(DEPTS)
        out.append(put(rng.choice(["Firmenzusatz", "Abteilung"]), d))
        F["FirmenBez2"] = d
    if person:
        if rng.random() < 0.8:
            out.append(put("Anrede", person["anrede"]))
            F["Anrede_AP1"] = person["anrede"]
        if person["titel"]:
            out.append(put("Titel", person["titel"]))
            F["Titel_AP1"] = person["titel"]
        out.append(put("Vorname", person["given"]))
        out.append(put("Nachname", person["sur"]))
        F["Ansprechpartner1"] = person["name"]
        F["_joined"].add("Ansprechpartner1")
    elif rng.random() < 0.3:
        out.append(put("Anrede", rng.choice(["Bitte wählen", "Firma", "-"])))
    sp = split_street(rec["street"])
    if sp and rng.random() < 0.7:
        if rng.random() < 0.5:
            out.append(put(rng.choice(["Straße", "Strasse"]), sp[0]))
            out.append(put(rng.choice(["Nr.", "Hausnummer", "Hausnr."]), sp[1]))
        else:
            out.append(put("Straße / Hausnummer", sp[0] + "\t" + sp[1] if mode != "tab" else sp[0] + "  " + sp[1]))
        F["Strasse"] = sp[0] + " " + sp[1]
        F["_joined"].add("Strasse")
    else:
        out.append(put(rng.choice(["Straße und Hausnummer", "Anschrift", "Adresse", "Straße, Nr."]), rec["street"]))
        F["Strasse"] = rec["street"]
    if rng.random() < 0.4:
        out.append(put("PLZ, Ort" if rng.random() < 0.5 else "PLZ / Ort", rec["pc"] + " " + rec["city"]))
    else:
        out.append(put("PLZ", rec["pc"]))
        out.append(put("Ort", rec["city"]))
    F["plz"], F["Ort"] = rec["pc"], rec["city"]
    if rng.random() < 0.5:
        out.append(put("Land", rng.choice(COUNTRY_WORDS[rec["land"]][:2])))
    style = pick_style(rng)
    if rec["phone"] and rng.random() < 0.8:
        t = fmt_phone(rec["phone"], style)
        out.append(put(rng.choice(["Telefon", "Telefonnummer", "Tel."]), t))
        F["Telefon"] = t
    if rec["fax"] and rng.random() < 0.4:
        f = fmt_phone(rec["fax"], style)
        out.append(put(rng.choice(["Fax", "Telefax"]), f))
        F["Fax"] = f
    if person and rng.random() < 0.25:
        m = fmt_phone(rec["mobile"], style)
        out.append(put("Mobil", m))
        if not F["Telefon"]:
            F["Telefon"] = m
    if rec["email"] and rng.random() < 0.8:
        out.append(put(rng.choice(["E-Mail", "E-Mail-Adresse"]), rec["email"]))
        F["Email"] = rec["email"]
    if rec["web"] and rng.random() < 0.35:
        w = fmt_web(rng, rec["web"])
        out.append(put(rng.choice(["Webseite", "Homepage", "Internet"]), w))
        F["Internet"] = w
    if rng.random() < 0.3:
        out.append(put(rng.choice(["USt-IdNr.", "UID-Nummer"]), rand_vat(rng, rec)))
    if rng.random() < 0.3:
        out.append(rng.choice(["Speichern\tAbbrechen", "* Pflichtfeld", "Weiter zur Zahlung"]))
    sep = "\n\n" if mode == "below" and rng.random() < 0.3 else "\n"
    return maybe_crlf(rng, sep.join(out), 0.35), F


# 15 --------------------------------------------------------------- postal address block (letter, label)
def L_postal(rng, rec, person):
    F = new_fields(rec)
    base_fields(F, rec)
    out = []
    if rng.random() < 0.2:
        out.append(rng.choice(["Einschreiben", "Persönlich/Vertraulich", "Per E-Mail vorab", "Bitte nicht knicken"]))
    if rng.random() < 0.3:
        out.append(rng.choice(["Firma", "An die", "An"]))
    if person and rng.random() < 0.25:
        # contact first, then company (old-fashioned letter to a person at a firm)
        out.append(person_line(rng, person, F, with_anrede=True, herrn=True))
        out.append(rec["company"])
    else:
        co = rec["company"]
        split = False
        if len(co) > 38 and " - " in co or " – " in co and rng.random() < 0.5:
            a, b = re.split(r" [-–] ", co, maxsplit=1)
            out.append(a)
            out.append(b)
            F["Firmenbez1"], F["FirmenBez2"] = a, b
            split = True
        if not split:
            out.append(co)
            if rng.random() < 0.2:
                d = rng.choice(DEPTS)
                out.append(d)
                F["FirmenBez2"] = d
        if person:
            m = rng.randrange(4)
            if m == 0:
                out.append(rng.choice(["z. Hd.", "zu Händen", "Attn.", "z. H."]))
                out.append(person_line(rng, person, F, herrn=True))
            elif m == 1:
                out.append(rng.choice(["z. Hd. ", "zu Händen ", "z.Hd. "]) + person_line(rng, person, F, herrn=True))
            elif m == 2:
                out.append(person_line(rng, person, F, with_anrede=True, herrn=True))
            else:
                out.append(rng.choice(["Herrn" if not person["female"] else "Frau"]))
                F["Anrede_AP1"] = person["anrede"]
                nm = (person["titel"] + " " if person["titel"] else "") + person["name"]
                if person["titel"]:
                    F["Titel_AP1"] = person["titel"]
                F["Ansprechpartner1"] = person["name"]
                out.append(nm)
    out.append(rec["street"])
    out.append(pc_city(rng, rec, p_prefix=0.45, nbsp=0.1))
    if rng.random() < 0.4 or rec["land"] in ("CH", "FL"):
        if rng.random() < 0.7:
            out.append(rng.choice(COUNTRY_WORDS[rec["land"]]))
    if rng.random() < 0.3:
        out.append("")
        out.append(contact_lines(rng, rec, F, p_web=0.2, fax_above=0.3))
    text = "\n".join(out).rstrip("\n")
    if rng.random() < 0.25:
        text = "\n".join("\t" + l if l else l for l in text.split("\n"))
    if rng.random() < 0.15:
        text = text + "\n\n"
    return maybe_crlf(rng, text, 0.4), F


# --------------------------------------------------------------------------- non-address texts
FOREIGN = [
    ("Maison Durand SARL", "12 rue de la République", "69002 Lyon", "France", "+33 4 78 42 11 90"),
    ("Bakker & Zonen B.V.", "Keizersgracht 221", "1016 DV Amsterdam", "Nederland", "+31 20 624 55 10"),
    ("Officine Rossi S.r.l.", "Via Giuseppe Verdi 18", "20121 Milano MI", "Italia", "+39 02 8645 3300"),
    ("Northgate Supplies Ltd", "14 Kingsway", "London WC2B 6UN", "United Kingdom", "+44 20 7946 0112"),
    ("Lakeside Tools Inc.", "410 N Michigan Ave, Suite 900", "Chicago, IL 60611", "USA", "+1 312 555 0147"),
    ("Nowak Transport Sp. z o.o.", "ul. Marszałkowska 84", "00-514 Warszawa", "Polska", "+48 22 621 40 77"),
    ("Novák stavby s.r.o.", "Vodičkova 36", "110 00 Praha 1", "Česká republika", "+420 224 948 310"),
    ("Hansen ApS", "Vesterbrogade 95", "1620 København V", "Danmark", "+45 33 21 48 60"),
    ("Kovács Kft.", "Andrássy út 52", "1062 Budapest", "Magyarország", "+36 1 332 4410"),
    ("Pérez Consultores S.L.", "Calle de Alcalá 120", "28009 Madrid", "España", "+34 914 35 22 08"),
]


def N_misc(rng, rows):
    v = rng.randrange(9)
    if v == 0:
        r = rng.choice(rows)
        return ("%s\n\n%s (dpa) – Die %s will im kommenden Jahr rund %d neue Stellen schaffen. Das teilte das Unternehmen "
                "am %s mit. Ein Sprecher sagte, man sehe sich trotz der schwierigen Lage gut aufgestellt. Die Gespräche "
                "mit dem Betriebsrat sollen im Frühjahr beginnen.\n\nMehr zum Thema" %
                (rng.choice(["Wirtschaft", "Region", "Unternehmen"]), r["city"], r["company"], rng.randint(20, 400),
                 rng.choice(["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"])))
    if v == 1:
        days = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
        lines = ["Öffnungszeiten"] if rng.random() < 0.7 else []
        for d in days:
            if d == "Sonntag" or (d == "Samstag" and rng.random() < 0.5):
                lines.append("%s\tgeschlossen" % d)
            else:
                lines.append("%s\t%02d:00–%02d:00" % (d, rng.randint(7, 9), rng.randint(16, 19)))
        if rng.random() < 0.5:
            lines.append("Feiertage abweichend")
        return "\n".join(lines)
    if v == 2:
        return rng.choice([
            "def parse_row(line):\n    segs = line.rstrip(\"\\n\").split(\";\")\n    return {\"name\": segs[0], \"city\": segs[2]}\n",
            "SELECT firma, plz, ort\nFROM kunden\nWHERE land = 'D'\n  AND plz LIKE '8%'\nORDER BY ort;",
            "{\n  \"street\": \"\",\n  \"postcode\": null,\n  \"city\": \"\",\n  \"country\": \"DE\"\n}",
            "for (const a of addresses) {\n  if (!a.zip) continue;\n  out.push(`${a.zip} ${a.city}`);\n}",
            "2024-03-12 09:14:02,331 ERROR [worker-3] Timeout after 30000 ms (host=10.0.4.17, port=5432)\n2024-03-12 09:14:02,332 WARN  retrying (1/5)"])
    if v == 3:
        a, b = rng.sample(CHAT_NAMES, 2)
        return "\n".join(["[%02d:%02d] %s: %s" % (rng.randint(8, 17), rng.randint(0, 59), x, y) for x, y in
                          [(a, rng.choice(["Mittagessen um 12?", "Kommst du heute ins Büro?", "Hast du die Folien schon?"])),
                           (b, rng.choice(["Klar, bis gleich 👍", "Bin ab 10 da", "Schick ich dir gleich"])),
                           (a, rng.choice(["super", "👍", "danke dir!"]))]])
    if v == 4:
        return rng.choice(["Einkaufsliste\n- Milch\n- Brot\n- 6 Eier\n- Tomaten\n- Kaffee",
                           "Notiz: Oma anrufen wegen Sonntag, Geschenk für Lena besorgen (Buch?), Zahnarzt Di 14:30",
                           "Urlaub 2024\nFlug: 14.07. 06:40 MUC → OLB\nHotel bis 28.07.\nKoffer max. 23 kg",
                           "Besprechungsnotizen 12.03.\n1. Budget Q2 freigegeben\n2. Messeplanung: Stand 20 m²\n3. Nächster Termin: 26.03., 10 Uhr"])
    if v == 5:
        g = rng.choice(GIVEN_F + GIVEN_M)
        s = rng.choice(SURNAMES)
        return "%s %s\n%s %d\n%s %s\n\nprivat, bitte nicht weitergeben" % (
            g, s, rng.choice(["Lindenweg", "Am Hang", "Birkenstraße", "Mühlgasse"]), rng.randint(1, 40),
            rng.choice(["82131", "4020", "50667", "8010"]), rng.choice(["Gauting", "Linz", "Köln", "Graz"])) \
            if rng.random() < 0.5 else \
            "Hallo %s,\n\nwir sind umgezogen! Unsere neue Wohnung ist in der %s %d, %s. Kommt doch mal vorbei.\n\nLG %s" % (
                rng.choice(GIVEN_F + GIVEN_M), rng.choice(["Goethestraße", "Schillerplatz", "Ahornweg"]), rng.randint(1, 60),
                rng.choice(["3. Stock", "Hinterhaus"]), g)
    if v == 6:
        return rng.choice(["Produktbeschreibung\nMaße: 120 x 60 x 75 cm\nGewicht: 18,5 kg\nMaterial: Buche massiv\nLieferzeit: 3–5 Werktage\nArt.-Nr. 40117",
                           "Bankverbindung\nKontoinhaber: Verein der Freunde e.V.\nIBAN: DE02 1203 0000 0000 2020 51\nBIC: BYLADEM1001\nVerwendungszweck: Mitgliedsbeitrag 2024",
                           "Anfahrt\nMit der S-Bahn bis Hauptbahnhof, dann Bus 62 Richtung Klinikum bis Haltestelle Rathaus. Parkhaus direkt gegenüber."])
    if v == 7:
        return rng.choice(["Sehr geehrte Damen und Herren,\n\nvielen Dank für Ihre Anfrage. Wir melden uns in den nächsten Tagen bei Ihnen.\n\nMit freundlichen Grüßen",
                           "Hi,\n\nkurze Erinnerung an das Meeting morgen um 10:00. Link folgt.\n\nGruß",
                           "Betreff: Rechnung März\n\nHallo zusammen, die Rechnung ist heute rausgegangen. Bitte kurz prüfen.\n\nDanke!"])
    r = rng.choice(rows)
    return "Telefonliste intern\nEmpfang\t-100\nBuchhaltung\t-210\nIT-Support\t-333\nGeschäftsleitung\t-101\n\nZentrale: %s" % (
        fmt_phone(r["phone"], "intl") if r["phone"] else "+49 89 1234560")


def N_multi(rng, rows):
    v = rng.randrange(3)
    if v == 2:
        f = rng.choice(FOREIGN)
        lines = [f[0], f[1], f[2], f[3]]
        if rng.random() < 0.6:
            lines.append("Tel. " + f[4])
        if rng.random() < 0.4:
            lines.insert(0, rng.choice(["Lieferadresse", "Our address:", "Kontakt"]))
        return "\n".join(lines)
    n = rng.randint(2, 4)
    picks = rng.sample(rows, n)
    blocks = []
    for i, r in enumerate(picks):
        if v == 0:
            b = "%d. %s\n%s, %s %s" % (i + 1, r["company"], r["street"], r["pc"], r["city"])
            if r["phone"] and rng.random() < 0.5:
                b += "\nTel. " + fmt_phone(r["phone"], "nat")
            blocks.append(b)
        else:
            blocks.append("%s\t%s\t%s\t%s" % (r["company"], r["street"], r["pc"], r["city"]))
    if v == 0:
        head = rng.choice(["Standorte", "Unsere Filialen", "Suchergebnisse: %d Treffer" % n, "Teilnehmende Betriebe"])
        return head + "\n\n" + "\n\n".join(blocks)
    return rng.choice(["Firma\tStraße\tPLZ\tOrt\n", ""]) + "\n".join(blocks)


# --------------------------------------------------------------------------- driver
LAYOUTS = [
    ("searchhit", L_searchhit, 0.35, 0.06),
    ("imprint", L_imprint, 0.45, 0.05),
    ("directory", L_directory, 0.3, 0.05),
    ("mapcard", L_mapcard, 0.25, 0.05),
    ("profile", L_profile, 1.0, 0.05),
    ("contactpage", L_contactpage, 0.35, 0.05),
    ("tsvrow", L_tsvrow, 0.45, 0.04),
    ("csvrow", L_csvrow, 0.45, 0.04),
    ("signature", L_signature, 0.85, 0.06),
    ("mailcard", L_mailcard, 0.65, 0.05),
    ("vcard", L_vcard, 0.6, 0.05),
    ("invoice", L_invoice, 0.5, 0.06),
    ("chat", L_chat, 0.35, 0.05),
    ("form", L_form, 0.55, 0.05),
    ("postal", L_postal, 0.5, 0.15),
]


def squash(s):
    return re.sub(r"\s+", "", s)


def check_capture(rec):
    if not rec["address"]:
        assert all(v == "" for v in rec["fields"].values()), rec["id"]
        return []
    problems = []
    text = squash(rec["text"])
    if rec["layout"] == "vcard":
        text = text.replace("\\", "")
    joined = rec.get("_joined", set())
    for k, v in rec["fields"].items():
        if not v or k == "Land" or k in joined:
            continue
        if squash(v) not in text:
            problems.append((rec["id"], k, v))
    f = rec["fields"]
    for need in ("Strasse", "plz", "Ort", "Land"):
        if not f[need]:
            problems.append((rec["id"], need, "missing"))
    return problems


def build():
    rng = random.Random(SEED)
    rows = load()
    pool = Pool(rng, rows, swiss_rows())
    items = []
    for name, fn, p_person, p_extra in LAYOUTS:
        n = rng.randint(52, 58)
        for _ in range(n):
            rec = pool.get(p_extra)
            person = make_person(rng, rec["land"]) if rng.random() < p_person else None
            text, F = fn(rng, rec, person)
            joined = F.pop("_joined", set())
            items.append({"layout": name, "address": True, "text": text, "fields": F, "_joined": joined})
    for name, fn, n in (("noaddr_misc", N_misc, 32), ("noaddr_multi", N_multi, 28)):
        for _ in range(n):
            text = fn(rng, rows)
            items.append({"layout": name, "address": False, "text": text,
                          "fields": {k: "" for k in FIELD_KEYS}, "_joined": set()})
    lines = []
    problems = []
    for i, it in enumerate(items, 1):
        it["id"] = i
        problems += check_capture(it)
        obj = {"id": i, "layout": it["layout"], "address": it["address"], "text": it["text"],
               "fields": {k: it["fields"][k] for k in FIELD_KEYS}}
        lines.append(json.dumps(obj, ensure_ascii=False))
    return "\n".join(lines) + "\n", problems


def main():
    data, problems = build()
    data2, _ = build()
    assert data == data2, "generator is not deterministic"
    if problems:
        for p in problems[:40]:
            print("CHECK FAILED:", p, file=sys.stderr)
        sys.exit("%d self-check problems" % len(problems))
    tmp = OUT + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as fh:
        fh.write(data)
    os.replace(tmp, OUT)
    # parse back
    ids = set()
    counts = {}
    contacts = {}
    with open(OUT, encoding="utf-8") as fh:
        for line in fh:
            o = json.loads(line)
            assert list(o.keys()) == ["id", "layout", "address", "text", "fields"]
            assert list(o["fields"].keys()) == FIELD_KEYS
            assert o["id"] not in ids
            ids.add(o["id"])
            counts[o["layout"]] = counts.get(o["layout"], 0) + 1
            if o["fields"]["Ansprechpartner1"]:
                contacts[o["layout"]] = contacts.get(o["layout"], 0) + 1
    n_addr = sum(v for k, v in counts.items() if not k.startswith("noaddr"))
    print("wrote %s: %d records, sha256 %s" % (OUT, len(ids), hashlib.sha256(data.encode()).hexdigest()[:16]))
    for k, v in counts.items():
        print("  %-12s %3d  (contact %d)" % (k, v, contacts.get(k, 0)))
    print("  contact share: %.0f %%" % (100.0 * sum(contacts.values()) / n_addr))


if __name__ == "__main__":
    main()
