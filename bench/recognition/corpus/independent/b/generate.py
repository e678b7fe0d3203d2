#!/usr/bin/python3
"""Author B: labelled captures of business addresses as users copy them.

Reads /work/shared/data/organisations.jsonl (rows with 0-based index i % 3 == 1),
renders each organisation in one of several copy-paste shapes and writes
corpus.jsonl beside this script.  Standard library only, fixed seed.

    /usr/bin/python3 generate.py            # writes corpus.jsonl
    /usr/bin/python3 generate.py --check    # also verifies determinism
"""
import hashlib
import json
import os
import random
import re
import sys

SEED = 1017
K = 1
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get('KOLVARA_ORGANISATIONS', os.path.join(HERE, '../../../../../../shared/data/organisations.jsonl'))
OUT = os.path.join(HERE, "corpus.jsonl")

KEYS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1",
        "Ansprechpartner1", "Strasse", "plz", "Ort", "Land", "Telefon", "Fax",
        "Email", "Internet"]

NBSP = "\u00a0"

# ---------------------------------------------------------------- people
GIVEN_M = ["Thomas", "Michael", "Andreas", "Stefan", "Markus", "Christian", "Martin",
           "Peter", "Klaus", "Jürgen", "Frank", "Alexander", "Matthias", "Tobias",
           "Florian", "Sebastian", "Johannes", "Lukas", "Wolfgang", "Georg",
           "Bernhard", "Manfred", "Günter", "Helmut", "Jan", "Felix", "Maximilian",
           "Daniel", "Robert", "Dominik", "Karl-Heinz", "Jörg"]
GIVEN_F = ["Anna", "Maria", "Julia", "Sabine", "Claudia", "Andrea", "Petra", "Monika",
           "Susanne", "Katharina", "Christina", "Stefanie", "Nicole", "Birgit",
           "Elisabeth", "Barbara", "Lena", "Laura", "Sophie", "Eva", "Karin",
           "Gabriele", "Martina", "Sandra", "Verena", "Theresa", "Johanna", "Ingrid",
           "Heike", "Silke", "Anna-Lena", "Ulrike"]
SURNAMES = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner",
            "Becker", "Schulz", "Hoffmann", "Koch", "Richter", "Klein", "Wolf",
            "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun", "Krüger",
            "Hartmann", "Lange", "Werner", "Krause", "Lehmann", "Köhler", "Huber",
            "Gruber", "Bauer", "Pichler", "Moser", "Steiner", "Mayer", "Hofer",
            "Leitner", "Berger", "Fuchs", "Eder", "Schmid", "Winkler", "Weiß",
            "Brandstätter", "Lechner", "Auer", "Egger", "Reiter", "Haas", "Wimmer",
            "Kaiser", "Schulze-Hagen", "von Bergen", "Öztürk", "Nowak", "Kowalski"]
TITLES_D = ["Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dr.-Ing.", "Dr. med."]
TITLES_DF = ["Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kffr.", "Dr. rer. nat."]
TITLES_A = ["Mag.", "DI", "Ing.", "Dr.", "Mag. Dr.", "DI Dr."]
TITLES_AF = ["Mag.", "DI", "Ing.", "Dr.", "Mag.a"]
ROLES_M = ["Geschäftsführer", "Leiter Einkauf", "Datenschutzbeauftragter",
           "Vertrieb Innendienst", "Projektleiter", "Key Account Manager",
           "Referent Öffentlichkeitsarbeit", "Prokurist", "Leiter IT",
           "Sachbearbeiter Buchhaltung", "Abteilungsleiter Recht"]
ROLES_F = ["Geschäftsführerin", "Leiterin Einkauf", "Datenschutzbeauftragte",
           "Assistenz der Geschäftsführung", "Projektleiterin", "Sachbearbeiterin",
           "Referentin Presse", "Prokuristin", "Teamleiterin Kundenservice",
           "Office Managerin", "Leiterin Personal"]
DEPTS = ["Abteilung Datenschutz", "Rechtsabteilung", "Personalabteilung", "Einkauf",
         "Kreditorenbuchhaltung", "Zentrale Vergabestelle", "Kundenservice",
         "Abteilung Netze", "Geschäftsstelle", "Stabsstelle Recht",
         "Referat Öffentlichkeitsarbeit", "IT-Service"]
CHATTERS = ["Jan", "Lisa", "Tim", "Sarah", "Mehmet", "Nina", "Kevin", "Jana",
            "Paul", "Lea", "Jonas Berger", "Katrin Vogel", "Ben Hoffmann", "Miriam K."]


def person(rng, land, title_p=0.35):
    female = rng.random() < 0.5
    given = rng.choice(GIVEN_F if female else GIVEN_M)
    sur = rng.choice(SURNAMES)
    title = ""
    if rng.random() < title_p:
        if land == "A":
            title = rng.choice(TITLES_AF if female else TITLES_A)
        else:
            title = rng.choice(TITLES_DF if female else TITLES_D)
    return {"female": female, "given": given, "sur": sur, "title": title,
            "anrede": "Frau" if female else "Herr",
            "role": rng.choice(ROLES_F if female else ROLES_M)}


def pname(p, anrede=True, title=True, herrn=False):
    a = ""
    if anrede:
        a = "Frau" if p["female"] else ("Herrn" if herrn else "Herr")
    bits = [a, p["title"] if title else "", p["given"], p["sur"]]
    return " ".join(x for x in bits if x)


# ---------------------------------------------------------------- formats
def split_phone(num):
    m = re.fullmatch(r"\+(\d+) (\d+) (\d+)", num)
    return m.groups() if m else None


def pairs(s, first=None):
    out = []
    i = 0
    if first:
        out.append(s[:first])
        i = first
    while i < len(s):
        out.append(s[i:i + 2])
        i += 2
    if len(out) > 1 and len(out[-1]) == 1:
        out[-2] += out[-1]
        out.pop()
    return " ".join(out)


PHONE_STYLES = ["intl", "intl", "intl0", "intl_dash", "00", "nat", "nat", "nat_slash",
                "nat_paren", "nat_group", "nat_ext", "intl_group", "nat_dash"]


def fmt_phone(num, style):
    if not num:
        return ""
    sp = split_phone(num)
    if not sp:
        return num
    cc, area, loc = sp
    if cc not in ("49", "43", "41", "423"):
        return num if style != "00" else "00%s %s %s" % (cc, area, loc)
    nat_area = "0" + area if cc != "423" else ""
    if cc == "423":  # Liechtenstein: no area code
        if style in ("intl", "intl0", "intl_group", "nat_group"):
            return "+423 " + pairs(loc, 3)
        if style == "00":
            return "00423 " + loc
        return "+423 " + loc
    if style == "intl":
        return "+%s %s %s" % (cc, area, loc)
    if style == "intl0":
        return "+%s (0)%s %s" % (cc, area, loc)
    if style == "intl_dash":
        return "+%s-%s-%s" % (cc, area, loc)
    if style == "00":
        return "00%s %s %s" % (cc, area, loc)
    if style == "nat":
        return "%s %s" % (nat_area, loc)
    if style == "nat_slash":
        return "%s/%s" % (nat_area, loc)
    if style == "nat_paren":
        return "(%s) %s" % (nat_area, loc)
    if style == "nat_group":
        return "%s %s" % (nat_area, pairs(loc))
    if style == "intl_group":
        return "+%s %s %s" % (cc, area, pairs(loc))
    if style == "nat_ext":
        if len(loc) >= 6:
            cut = len(loc) - (1 if loc.endswith("0") else 2)
            return "%s %s-%s" % (nat_area, loc[:cut], loc[cut:])
        return "%s %s" % (nat_area, loc)
    if style == "nat_dash":
        return "%s - %s" % (nat_area, loc)
    return num


def mobile(rng, land):
    if land == "A":
        return "+43 %s %d" % (rng.choice(["664", "676", "699", "650"]), rng.randint(1000000, 9999999))
    if land == "CH":
        return "+41 %s %d" % (rng.choice(["76", "78", "79"]), rng.randint(1000000, 9999999))
    if land == "FL":
        return "+423 %d" % rng.randint(7800000, 7999999)
    return "+49 %s %d" % (rng.choice(["151", "160", "170", "171", "172", "176", "1520"]),
                          rng.randint(1000000, 9999999))


def fmt_web(web, rng, mode=None):
    if not web:
        return ""
    mode = mode or rng.choice(["asis", "bare", "bare", "bare", "slash"])
    bare = re.sub(r"^https?://", "", web).rstrip("/")
    if mode == "asis":
        return web
    if mode == "slash":
        return bare + "/"
    return bare


def fmt_mail(mail, rng, cap_p=0.12):
    if mail and rng.random() < cap_p and mail[0].islower():
        return mail[0].upper() + mail[1:]
    return mail


def plz_prefix(rng, land, p=0.25):
    if rng.random() >= p:
        return ""
    return rng.choice({"D": ["D-", "D-", "D - ", "DE-", "DE - "],
                       "A": ["A-", "A-", "A - ", "AT-"],
                       "CH": ["CH-", "CH-", "CH - "],
                       "FL": ["FL-", "FL-", "FL - "]}[land])


COUNTRY = {"D": ["Deutschland", "Germany", "DEUTSCHLAND"],
           "A": ["Österreich", "Austria", "ÖSTERREICH"],
           "CH": ["Schweiz", "Switzerland", "SCHWEIZ"],
           "FL": ["Liechtenstein", "Fürstentum Liechtenstein", "LIECHTENSTEIN"]}


def country_name(rng, land):
    return rng.choice(COUNTRY[land])


STREET_RE = re.compile(r"^(.*?[^\d\s])\s+(\d+\s?[a-zA-Z]?(?:\s?[-–/]\s?\d*\s?[a-zA-Z]?)*)$")


def split_street(s):
    if "Postfach" in s or "," in s:
        return None
    m = STREET_RE.match(s)
    if not m:
        return None
    return m.group(1), m.group(2)


def clean_street(s):
    return split_street(s) is not None


DOORS = ["/{a}", "/{a}/{b}", "/Top {b}", "/{a}/Top {b}", "/{r}", "/Stiege {a}/{b}",
         "/Top {a}.{c:02d}", "/3/Top 3.06.B", "/{a}/{b}/{c}"]
ROMAN = ["I", "II", "III", "IV", "V", "VI"]


def at_door(street, rng):
    if "/" in street or not re.search(r"\d[a-zA-Z]?$", street) or "," in street:
        return street
    if rng.random() < 0.15 and re.search(r" \d+$", street):
        n = int(re.search(r"(\d+)$", street).group(1))
        street = street + "-%d" % (n + 2)
    d = rng.choice(DOORS).format(a=rng.randint(1, 9), b=rng.randint(1, 24),
                                 c=rng.randint(1, 15), r=rng.choice(ROMAN))
    return street + d


def iban(rng, land):
    cc = {"D": "DE", "A": "AT", "CH": "CH", "FL": "LI"}[land]
    n = {"D": 18, "A": 16, "CH": 17, "FL": 17}[land]
    bban = "".join(str(rng.randint(0, 9)) for _ in range(n))
    num = int(bban + "".join(str(ord(c) - 55) for c in cc) + "00")
    chk = "%02d" % (98 - num % 97)
    s = cc + chk + bban
    return " ".join(s[i:i + 4] for i in range(0, len(s), 4))


def bic(rng):
    return "".join(rng.choice("ABCDEFGHIKLMNOPRSTUVWXYZ") for _ in range(4)) + \
        rng.choice(["DE", "AT", "DE"]) + rng.choice(["MM", "FF", "WW", "M1", "2X"]) + \
        rng.choice(["", "XXX"])


def register_lines(rng, land):
    if land == "A":
        fn = "FN %d%s" % (rng.randint(10000, 599999), rng.choice("abdfghikmpstvwxyz"))
        return [rng.choice(["Firmenbuchnummer: ", "Firmenbuch: ", ""]) + fn,
                rng.choice(["Firmenbuchgericht: Handelsgericht Wien", "Landesgericht Linz",
                            "Firmenbuchgericht: Landesgericht Salzburg",
                            "Landesgericht für ZRS Graz"]),
                "UID: ATU%08d" % rng.randint(10000000, 79999999)]
    if land in ("CH", "FL"):
        return ["UID: CHE-%03d.%03d.%03d MWST" % (rng.randint(100, 999), rng.randint(100, 999),
                                                 rng.randint(100, 999))]
    return ["%s: HRB %d" % (rng.choice(["Registergericht: Amtsgericht " + rng.choice(
        ["München", "Berlin-Charlottenburg", "Hamburg", "Köln", "Frankfurt am Main",
         "Düsseldorf", "Stuttgart", "Hannover"]), "Handelsregister"]),
        rng.randint(1000, 250000)),
        rng.choice(["USt-IdNr.: ", "Umsatzsteuer-ID: ", "USt.-ID: ",
                    "Umsatzsteuer-Identifikationsnummer gemäß § 27a UStG: "]) +
        "DE%09d" % rng.randint(100000000, 999999999)]


# ---------------------------------------------------------------- records
class Capture:
    def __init__(self, layout, text, fields, skip=(), address=True, vcard=False):
        self.layout = layout
        self.text = text
        self.fields = fields
        self.skip = set(skip)
        self.address = address
        self.vcard = vcard


def truth(company="", f2="", f3="", p=None, p_anrede=True, p_title=True, street="",
          plz="", ort="", land="", tel="", fax="", email="", web=""):
    f = dict.fromkeys(KEYS, "")
    f.update({"Firmenbez1": company, "FirmenBez2": f2, "FirmenBez3": f3,
              "Strasse": street, "plz": plz, "Ort": ort, "Land": land,
              "Telefon": tel, "Fax": fax, "Email": email, "Internet": web})
    if p:
        f["Anrede_AP1"] = p["anrede"] if p_anrede else ""
        f["Titel_AP1"] = p["title"] if p_title else ""
        f["Ansprechpartner1"] = p["given"] + " " + p["sur"]
    return f


def eol(text, rng, crlf_p=0.3):
    if rng.random() < crlf_p:
        return text.replace("\n", "\r\n")
    return text


def labelled(rng, label, value, mode):
    if mode == "same":
        return "%s %s" % (label, value)
    if mode == "tab":
        return "%s\t%s" % (label.rstrip(":"), value)
    if mode == "next":
        return "%s\n%s" % (label, value)
    return "%s%s%s" % (label, NBSP, value)


# ---------------------------------------------------------------- layouts
def L_searchhit(r, rng):
    land = r["land"]
    style = rng.choice(PHONE_STYLES)
    tel = fmt_phone(r["phone"], style) if rng.random() < 0.85 else ""
    fax = fmt_phone(r["fax"], style) if rng.random() < 0.4 else ""
    mail = fmt_mail(r["email"], rng) if rng.random() < 0.5 else ""
    pre = plz_prefix(rng, land, 0.2)
    c, s, pc, city = r["company"], r["street"], r["postcode"], r["city"]
    if rng.random() < 0.25:
        pc_sp = NBSP
    else:
        pc_sp = " "
    date = "%d.%02d.%d" % (rng.randint(1, 28), rng.randint(1, 12), rng.randint(2019, 2025))
    v = rng.randrange(6)
    if v == 0:
        sent = "%s, %s, %s%s%s%s." % (c, s, pre, pc, pc_sp, city)
        if tel:
            sent += " Tel. %s." % tel
        if fax:
            sent += " Fax %s." % fax
        if mail:
            sent += " E-Mail: %s" % mail
    elif v == 1:
        sent = "%s — Die %s hat ihren Sitz in der %s, %s%s%s%s." % (date, c, s, pre, pc, pc_sp, city)
        if tel:
            sent += " Sie erreichen sie telefonisch unter %s." % tel
        if mail:
            sent += " Anfragen per E-Mail an %s." % mail
        fax = ""
    elif v == 2:
        sent = "Anschrift: %s · %s · %s%s %s" % (c, s, pre, pc, city)
        if tel:
            sent += " · Telefon %s" % tel
        if fax:
            sent += " · Telefax %s" % fax
        sent += " ..."
        mail = ""
    elif v == 3:
        sent = "Kontakt: %s, %s in %s%s%s%s" % (c, s, pre, pc, pc_sp, city)
        if tel:
            sent += ", erreichbar unter %s" % tel
        if mail:
            sent += " oder per Mail an %s" % mail
        sent += "."
        fax = ""
    elif v == 4:
        sent = "Sie finden %s in der %s in %s%s %s. Öffnungszeiten: Mo–Fr 8–16 Uhr." % (c, s, pre, pc, city)
        if tel:
            sent += " Tel.: %s" % tel
        fax = mail = ""
    else:
        sent = "Impressum %s %s %s%s %s" % (c, s, pre, pc, city)
        if tel:
            sent += " Telefon: " + tel
        if fax:
            sent += " Telefax: " + fax
        if mail:
            sent += " E-Mail: " + mail
    site = re.sub(r"^https?://", "", r["web"]).split("/")[0] if r["web"] else "www.firmen-info24.example"
    head = rng.choice(["%s – Impressum" % c, "%s in %s – Adresse & Telefon" % (c, city),
                       "Kontakt | %s" % c, "%s: Adresse, Öffnungszeiten" % c,
                       "Impressum - %s" % site])
    url = rng.choice(["https://%s › impressum" % site, "https://%s › kontakt" % site,
                      "%s/impressum" % site, "https://www.%s › firma › %s" % (
                          rng.choice(["firmenwissen.example", "branchenbuch.example", "firmenauskunft.example"]),
                          re.sub(r"\W+", "-", c.lower()).strip("-")[:30])])
    lines = []
    if rng.random() < 0.75:
        lines += [head, url]
    lines.append(sent)
    if rng.random() < 0.3:
        lines.append(rng.choice(["Es fehlt: Hausnummer", "Weitere Ergebnisse von %s" % site,
                                 "Ähnliche Fragen", "★★★★☆ Bewertung: 4,2 · 18 Rezensionen"]))
    text = "\n".join(lines)
    # the hit's address line names the organisation's own site: count it as its web address
    web = site if r["web"] and site in text else ""
    f = truth(company=c, street=s, plz=pc, ort=city, land=land, tel=tel, fax=fax, email=mail, web=web)
    return Capture("searchhit", eol(text, rng, 0.1), f)


TSV_COLS = [
    ["Firma", "Straße", "PLZ", "Ort", "Telefon", "E-Mail"],
    ["Firma", "Ansprechpartner", "Straße", "PLZ", "Ort", "Telefon", "Fax", "E-Mail"],
    ["Kunde", "Anrede", "Vorname", "Nachname", "Straße", "Hausnr.", "PLZ", "Ort", "Land", "Tel."],
    ["Name", "Adresse", "PLZ Ort", "Telefon", "Web"],
    ["Lfd", "Firma", "Str.", "PLZ", "Ort", "Tel", "Fax", "Mail", "Internet"],
    ["Firmenname", "Titel", "Vorname", "Name", "Straße", "PLZ", "Ort", "E-Mail", "Telefon"],
    ["Unternehmen", "Land", "PLZ", "Ort", "Straße", "Telefon", "Fax", "E-Mail", "Website"],
]


def row_values(r, rng, cols, sep_name=" "):
    land = r["land"]
    style = rng.choice(["intl", "nat", "nat_slash", "00", "intl", "nat_ext"])
    p = person(rng, land) if any(c in cols for c in ("Ansprechpartner", "Vorname", "Anrede", "Titel")) else None
    if p and "Ansprechpartner" in cols and rng.random() < 0.35:
        p = None
    sp = split_street(r["street"])
    vals, skip = [], set()
    f = truth(company=r["company"], p=p, p_anrede="Anrede" in cols,
              p_title=("Titel" in cols) or ("Ansprechpartner" in cols),
              street=r["street"], plz=r["postcode"], ort=r["city"], land=land)
    for col in cols:
        v = ""
        if col in ("Firma", "Kunde", "Name", "Firmenname", "Unternehmen"):
            v = r["company"]
        elif col == "Ansprechpartner":
            if p:
                if rng.random() < 0.3:
                    v = "%s, %s" % (p["sur"], p["given"])
                    if p["title"]:
                        v += " " + p["title"]
                    skip.add("Ansprechpartner1")
                else:
                    v = pname(p, anrede=False)
            f["Anrede_AP1"] = ""
        elif col == "Anrede":
            v = p["anrede"] if p else ""
        elif col == "Titel":
            v = p["title"] if p else ""
        elif col == "Vorname":
            v = p["given"] if p else ""
            skip.add("Ansprechpartner1")
        elif col in ("Nachname",):
            v = p["sur"] if p else ""
        elif col in ("Straße", "Str.", "Adresse"):
            v = sp[0] if ("Hausnr." in cols and sp) else r["street"]
            if "Hausnr." in cols and sp:
                skip.add("Strasse")
                f["Strasse"] = sp[0] + " " + sp[1]
        elif col == "Hausnr.":
            v = sp[1] if sp else ""
        elif col == "PLZ":
            v = r["postcode"]
        elif col == "Ort":
            v = r["city"]
        elif col == "PLZ Ort":
            v = r["postcode"] + " " + r["city"]
        elif col == "Land":
            v = rng.choice({"D": ["D", "DE", "Deutschland"], "A": ["A", "AT", "Österreich"]}[land])
        elif col in ("Telefon", "Tel.", "Tel"):
            v = fmt_phone(r["phone"], style)
            f["Telefon"] = v
        elif col == "Fax":
            v = fmt_phone(r["fax"], style)
            f["Fax"] = v
        elif col in ("E-Mail", "Mail"):
            v = fmt_mail(r["email"], rng)
            f["Email"] = v
        elif col in ("Web", "Internet", "Website"):
            v = fmt_web(r["web"], rng)
            f["Internet"] = v
        elif col == "Lfd":
            v = str(rng.randint(2, 480))
        vals.append(v)
    if "Name" in cols and "Firmenname" in cols:
        pass
    if "Hausnr." in cols and not sp:
        f["Strasse"] = r["street"]
    return vals, f, skip


def L_tsvrow(r, rng):
    cols = rng.choice(TSV_COLS)
    if "Hausnr." in cols and not clean_street(r["street"]):
        cols = TSV_COLS[1]
    if "Firmenname" in cols:
        cols = [("Nachname" if c == "Name" else c) for c in cols]
    vals, f, skip = row_values(r, rng, cols)
    text = "\t".join(vals)
    if rng.random() < 0.25:
        text = "\t".join(cols) + "\n" + text
    # Excel ends a copied row with CR LF; other spreadsheets with LF or nothing
    end = rng.choice(["\r\n", "\r\n", "\n", ""])
    text = text.replace("\n", "\r\n") if end == "\r\n" else text
    text += end
    return Capture("tsvrow", text, f, skip)


def L_csvrow(r, rng):
    cols = rng.choice(TSV_COLS)
    if "Hausnr." in cols and not clean_street(r["street"]):
        cols = TSV_COLS[0]
    if "Firmenname" in cols:
        cols = [("Nachname" if c == "Name" else c) for c in cols]
    vals, f, skip = row_values(r, rng, cols)
    quote = rng.random() < 0.45
    sep = ";" if rng.random() < 0.85 else ","
    if sep == "," and any("," in v for v in vals):
        quote = True

    def q(v):
        return '"%s"' % v.replace('"', '""') if quote or (sep in v) else v
    text = sep.join(q(v) for v in vals)
    if rng.random() < 0.35:
        text = sep.join(q(c) for c in cols) + "\n" + text
    if rng.random() < 0.3:
        text += sep
    text = eol(text, rng, 0.4)
    if rng.random() < 0.5:
        text += "\r\n" if "\r\n" in text else "\n"
    return Capture("csvrow", text, f, skip)


def vesc(s, ver):
    if ver == "2.1":
        return s.replace(";", "\\;")
    return s.replace("\\", "\\\\").replace(",", "\\,").replace(";", "\\;")


def fold(line, ver):
    b = line.encode("utf-8")
    if len(b) <= 75 or ver == "2.1":
        return line
    out, cur = [], ""
    for ch in line:
        if len((cur + ch).encode("utf-8")) > (75 if not out else 74):
            out.append(cur)
            cur = ""
        cur += ch
    out.append(cur)
    return "\r\n ".join(out)


def L_vcard(r, rng):
    land = r["land"]
    ver = rng.choice(["2.1", "3.0", "3.0", "4.0"])
    p = person(rng, land) if rng.random() < 0.6 else None
    use_prefix = p is not None and rng.random() < 0.3
    country = rng.choice(["Deutschland", "Germany", ""]) if land == "D" else rng.choice(["Österreich", "Austria", ""])
    tel = r["phone"] if rng.random() < 0.9 else ""
    fax = r["fax"] if rng.random() < 0.8 else ""
    mail = r["email"] if rng.random() < 0.9 else ""
    web = r["web"] if rng.random() < 0.7 else ""
    street = r["street"]
    if land == "A" and rng.random() < 0.3:
        street = at_door(street, rng)
    L = ["BEGIN:VCARD", "VERSION:" + ver]
    if p:
        pre = " ".join(x for x in [p["anrede"] if use_prefix else "", p["title"]] if x)
        L.append("N:%s;%s;;%s;" % (vesc(p["sur"], ver), vesc(p["given"], ver), vesc(pre, ver)))
        L.append("FN:" + vesc(pname(p, anrede=use_prefix), ver))
    else:
        if ver != "4.0" or rng.random() < 0.5:
            L.append("N:;;;;")
        L.append("FN:" + vesc(r["company"], ver))
        if ver == "4.0":
            L.append("KIND:org")
    L.append("ORG:" + vesc(r["company"], ver))
    if p and rng.random() < 0.6:
        L.append("TITLE:" + vesc(p["role"], ver))
    if ver == "2.1":
        if tel:
            L.append("TEL;WORK;VOICE:" + tel)
        if fax:
            L.append("TEL;WORK;FAX:" + fax)
        L.append("ADR;WORK;CHARSET=UTF-8:;;%s;%s;;%s;%s" % (vesc(street, ver), r["city"], r["postcode"], country))
        if mail:
            L.append("EMAIL;PREF;INTERNET:" + mail)
        if web:
            L.append("URL;WORK:" + web)
    elif ver == "3.0":
        if tel:
            L.append("TEL;TYPE=WORK,VOICE:" + tel)
        if fax:
            L.append("TEL;TYPE=WORK,FAX:" + fax)
        if p and rng.random() < 0.3 and not tel:
            tel = mobile(rng, land)
            L.append("TEL;TYPE=CELL:" + tel)
        L.append("ADR;TYPE=WORK:;;%s;%s;;%s;%s" % (vesc(street, ver), vesc(r["city"], ver), r["postcode"], country))
        if mail:
            L.append("EMAIL;TYPE=INTERNET,WORK:" + mail)
        if web:
            L.append("URL:" + web)
    else:
        if tel:
            t = tel.replace(" ", "-")
            L.append('TEL;TYPE="work,voice";VALUE=uri:tel:' + t)
            tel = t
        if fax:
            fx = fax.replace(" ", "-")
            L.append('TEL;TYPE="work,fax";VALUE=uri:tel:' + fx)
            fax = fx
        label = "%s\\n%s %s" % (vesc(street, ver), r["postcode"], vesc(r["city"], ver))
        L.append('ADR;TYPE=work;LABEL="%s":;;%s;%s;;%s;%s' % (
            label, vesc(street, ver), vesc(r["city"], ver), r["postcode"], country))
        if mail:
            L.append("EMAIL;TYPE=work:" + mail)
        if web:
            L.append("URL;TYPE=work:" + web)
    if rng.random() < 0.4:
        L.append("REV:%d%02d%02dT%02d%02d%02dZ" % (rng.randint(2015, 2025), rng.randint(1, 12),
                                                 rng.randint(1, 28), rng.randint(0, 23),
                                                 rng.randint(0, 59), rng.randint(0, 59)))
    if ver != "2.1" and rng.random() < 0.3:
        L.append("PRODID:-//Adressbuch//DE")
    L.append("END:VCARD")
    L = [fold(x, ver) for x in L]
    text = "\r\n".join(L) + rng.choice(["\r\n", "\r\n", ""])
    if rng.random() < 0.2:
        text = text.replace("\r\n", "\n")
    f = truth(company=r["company"], p=p, p_anrede=use_prefix, street=street, plz=r["postcode"],
              ort=r["city"], land=land, tel=tel, fax=fax, email=mail, web=web)
    return Capture("vcard", text, f, vcard=True)


def L_mailcard(r, rng):
    land = r["land"]
    p = person(rng, land) if rng.random() < 0.75 else None
    style = rng.choice(["intl", "intl", "nat", "intl_group", "intl0"])
    tel = fmt_phone(r["phone"], style)
    fax = fmt_phone(r["fax"], style) if rng.random() < 0.7 else ""
    mail = fmt_mail(r["email"], rng)
    web = fmt_web(r["web"], rng) if rng.random() < 0.6 else ""
    if p and not tel:
        tel = fmt_phone(mobile(rng, land), style)
    cn = country_name(rng, land)
    street = r["street"]
    if land == "A" and rng.random() < 0.25:
        street = at_door(street, rng)
    pre = plz_prefix(rng, land, 0.1)
    v = rng.randrange(4)
    anr, tit = False, True
    L = []
    if v == 0:  # Outlook-like contact view
        if p:
            L.append("Anzeigename:\t" + pname(p, anrede=False))
            L.append("Name:\t" + pname(p, anrede=False))
        L.append("Firma:\t" + r["company"])
        if p and rng.random() < 0.6:
            L.append("Position:\t" + p["role"])
        L.append("")
        if tel:
            L.append("Geschäftlich:\t" + tel)
        if fax:
            L.append("Fax geschäftlich:\t" + fax)
        if mail:
            L.append("E-Mail:\t" + mail)
        if web:
            L.append("Webseite:\t" + web)
        L.append("")
        L.append("Adresse geschäftlich:")
        L += [street, "%s%s %s" % (pre, r["postcode"], r["city"]), cn]
    elif v == 1:  # Thunderbird-like
        L.append(pname(p, anrede=False) if p else r["company"])
        if p:
            L.append(r["company"])
        L.append("")
        L.append("Dienstlich:")
        if p and rng.random() < 0.5:
            L.append(r["company"])
        L += [street, "%s %s" % (r["postcode"], r["city"]), cn, ""]
        if mail:
            L += ["E-Mail-Adressen:", "Dienstlich: " + mail if rng.random() < 0.5 else mail]
        if tel or fax:
            L.append("Telefonnummern:")
            if tel:
                L.append("Dienstlich: " + tel)
            if fax:
                L.append("Fax: " + fax)
        if web:
            L += ["Website:", web]
    elif v == 2:  # phone/Mac address book copy: label then value on its own line
        if p:
            L.append(pname(p, anrede=False))
            if rng.random() < 0.5:
                L.append(p["role"])
        L.append(r["company"])
        L.append("")
        if tel:
            L += [rng.choice(["Arbeit", "geschäftlich", "Büro"]), tel]
        if fax:
            L += [rng.choice(["Fax (Arbeit)", "Fax geschäftlich", "Fax Arbeit"]), fax]
        if mail:
            L += ["Arbeit", mail]
        if web:
            L += ["Homepage", web]
        L += ["Arbeit", street, "%s %s" % (r["postcode"], r["city"]), cn]
    else:  # web mail contact panel
        if p:
            anr = rng.random() < 0.5
            L.append(pname(p, anrede=anr))
            L.append("%s · %s" % (p["role"], r["company"]) if rng.random() < 0.5 else r["company"])
            if "·" not in L[-1]:
                pass
        else:
            L.append(r["company"])
        L.append("Kontaktdaten")
        if mail:
            L.append("✉ %s" % mail)
        if tel:
            L.append("📞 %s • Geschäftlich" % tel)
        if fax:
            L.append("📠 %s • Fax (geschäftlich)" % fax)
        L.append("📍 %s, %s%s %s • Geschäftlich" % (street, pre, r["postcode"], r["city"]))
        if web:
            L.append("🔗 %s" % web)
    text = "\n".join(L)
    f = truth(company=r["company"], p=p, p_anrede=anr, street=street, plz=r["postcode"],
              ort=r["city"], land=land, tel=tel, fax=fax, email=mail, web=web)
    return Capture("mailcard", eol(text, rng, 0.5), f)


def L_webform(r, rng):
    land = r["land"]
    p = person(rng, land) if rng.random() < 0.8 else None
    sp = split_street(r["street"])
    mode = rng.choice(["same", "same", "tab", "next"])
    split_sn = sp is not None and rng.random() < 0.7
    split_name = p is not None and rng.random() < 0.75
    plzort = rng.random() < 0.4
    style = rng.choice(PHONE_STYLES)
    tel = fmt_phone(r["phone"], style)
    fax = fmt_phone(r["fax"], style) if rng.random() < 0.3 else ""
    mail = fmt_mail(r["email"], rng, 0.15)
    L = []
    intro = rng.choice(["Neue Anfrage über das Kontaktformular", "Bestellung #%d – Rechnungsadresse" % rng.randint(10000, 99999),
                        "Registrierung Händlerportal", "Anmeldung zur Messe – Ausstellerdaten",
                        "Lieferantenstammdaten", "", "Angebotsanfrage von www.beispiel-shop.example"])
    if intro:
        L += [intro, ""]
    lab = lambda a, b: L.append(labelled(rng, a, b, mode))
    ft = rng.choice(["Firma:", "Firma / Organisation:", "Unternehmen:", "Organisation:", "Firmenname:", "Institution:"])
    firm_first = rng.random() < 0.5
    if firm_first:
        lab(ft, r["company"])
    if p:
        if split_name:
            lab("Anrede:", p["anrede"])
            if rng.random() < 0.7:
                lab("Titel:", p["title"])
                tit = True
            else:
                tit = not p["title"]
            lab("Vorname:", p["given"])
            lab("Nachname:", p["sur"])
        else:
            lab(rng.choice(["Name:", "Ansprechpartner:", "Ihr Name:"]), pname(p, anrede=False))
            tit = True
    else:
        tit = True
    if not firm_first:
        lab(ft, r["company"])
    if split_sn:
        lab(rng.choice(["Straße:", "Strasse:", "Straße:"]), sp[0])
        lab(rng.choice(["Nr.:", "Hausnummer:", "Hausnr.:"]), sp[1])
        street = sp[0] + " " + sp[1]
    else:
        street = r["street"]
        lab(rng.choice(["Straße / Nr.:", "Straße und Hausnummer:", "Adresse:", "Anschrift:"]), street)
    if plzort:
        lab("PLZ, Ort:", "%s %s" % (r["postcode"], r["city"]))
    else:
        lab(rng.choice(["PLZ:", "Postleitzahl:"]), r["postcode"])
        lab(rng.choice(["Ort:", "Stadt:", "Ort:"]), r["city"])
    if rng.random() < 0.5:
        lab("Land:", country_name(rng, land))
    if tel or rng.random() < 0.3:
        lab(rng.choice(["Telefon:", "Telefonnummer:", "Tel.:"]), tel)
    if fax or rng.random() < 0.2:
        lab("Fax:", fax)
    lab(rng.choice(["E-Mail:", "E-Mail-Adresse:", "Email:"]), mail)
    if rng.random() < 0.5:
        lab("Nachricht:", rng.choice(["Bitte senden Sie uns Ihren aktuellen Katalog zu.",
                                      "Wir bitten um ein Angebot für 200 Stück.",
                                      "Rückruf erwünscht, vormittags.",
                                      "Bitte um Terminvorschlag."]))
    if rng.random() < 0.3:
        L += ["", "Datenschutzerklärung akzeptiert: Ja", "Gesendet am %d.%d.%d um %02d:%02d" % (
            rng.randint(1, 28), rng.randint(1, 12), rng.randint(2021, 2025), rng.randint(7, 19), rng.randint(0, 59))]
    text = "\n".join(x.replace("\t", "\t") for x in L)
    skip = set()
    if split_sn:
        skip.add("Strasse")
    if p and split_name:
        skip.add("Ansprechpartner1")
    f = truth(company=r["company"], p=p, p_anrede=bool(p and split_name), p_title=tit,
              street=street, plz=r["postcode"], ort=r["city"], land=land, tel=tel, fax=fax, email=mail)
    return Capture("webform", eol(text, rng, 0.3), f, skip)


NAV = ["Startseite  Über uns  Leistungen  Karriere  Kontakt",
       "Home\nProdukte\nService\nKontakt\nImpressum",
       "☰ Menü", "Start | Aktuelles | Team | Kontakt", "Zum Inhalt springen"]
COOKIES = ["Wir verwenden Cookies, um Ihnen ein optimales Webseiten-Erlebnis zu bieten.\nAlle akzeptieren   Einstellungen",
           "Diese Website verwendet Cookies.\nNur notwendige Cookies   Alle akzeptieren",
           "Cookie-Einstellungen\nAkzeptieren\tAblehnen"]


def L_imprint(r, rng):
    land = r["land"]
    style = rng.choice(PHONE_STYLES)
    tel = fmt_phone(r["phone"], style)
    fax = fmt_phone(r["fax"], style)
    mail = fmt_mail(r["email"], rng)
    web = fmt_web(r["web"], rng) if rng.random() < 0.4 else ""
    mode = rng.choice(["same", "same", "same", "next", "tab", "nbsp"])
    if rng.random() < 0.15:  # web pages often glue numbers with no-break spaces
        tel, fax = tel.replace(" ", NBSP), fax.replace(" ", NBSP)
    street = r["street"]
    if land == "A" and rng.random() < 0.3:
        street = at_door(street, rng)
    pre = plz_prefix(rng, land, 0.2)
    p = person(rng, land) if rng.random() < 0.3 else None
    f2 = rng.choice(DEPTS) if rng.random() < 0.12 else ""
    L = []
    if rng.random() < 0.35:
        L += [rng.choice(NAV), ""]
    if rng.random() < 0.2:
        L += [rng.choice(COOKIES), ""]
    if land == "A":
        L.append(rng.choice(["Impressum", "Offenlegung gemäß § 25 MedienG", "Impressum & Offenlegung"]))
        if rng.random() < 0.6:
            L.append(rng.choice(["Medieninhaber und Herausgeber:", "Medieninhaber:",
                                 "Informationen gemäß § 5 ECG"]))
    else:
        L.append(rng.choice(["Impressum", "Impressum", "Kontakt & Anfahrt", "Anbieterkennzeichnung"]))
        if rng.random() < 0.7:
            L.append(rng.choice(["Angaben gemäß § 5 TMG", "Angaben gemäß § 5 DDG", "Anbieter:",
                                 "Diensteanbieter", "Herausgeber"]))
    if rng.random() < 0.5:
        L.append("")
    L.append(r["company"])
    if f2:
        L.append(f2)
    if p and rng.random() < 0.5:
        L.append(pname(p))
        p_in_block = True
    else:
        p_in_block = False
    L.append(street)
    L.append("%s%s %s" % (pre, r["postcode"], r["city"]))
    if rng.random() < 0.3:
        L.append(country_name(rng, land))
    L.append("")
    if rng.random() < 0.5:
        L.append(rng.choice(["Kontakt", "Kontakt:", "So erreichen Sie uns"]))
    tl = rng.choice(["Telefon:", "Tel.:", "Tel:", "Fon:", "T:", "Phone:"])
    fl = rng.choice(["Telefax:", "Fax:", "Fax", "F:"])
    if tel:
        L.append(labelled(rng, tl, tel, mode))
    if fax:
        L.append(labelled(rng, fl, fax, "next" if rng.random() < 0.25 else mode))
    if mail:
        L.append(labelled(rng, rng.choice(["E-Mail:", "Mail:", "E-Mail", "E:"]), mail, mode))
    if web:
        L.append(labelled(rng, rng.choice(["Internet:", "Web:", "Website:"]), web, mode))
    if p and not p_in_block:
        L.append(labelled(rng, rng.choice(["Ansprechpartner:", "Ansprechpartnerin:" if p["female"] else "Ansprechpartner:",
                                           "Kontaktperson:"]), pname(p), mode))
    if rng.random() < 0.6:
        L.append("")
        L += register_lines(rng, land)
    if rng.random() < 0.25:
        L += ["", "Bankverbindung: %s" % rng.choice(["Sparkasse", "Volksbank", "Raiffeisenbank", "Erste Bank"]),
              "IBAN: " + iban(rng, land), "BIC: " + bic(rng)]
    if rng.random() < 0.3:
        L += ["", rng.choice(["Haftungsausschluss", "Streitschlichtung",
                              "Plattform der EU-Kommission zur Online-Streitbeilegung: https://ec.europa.eu/consumers/odr"])]
    text = "\n".join(L)
    f = truth(company=r["company"], f2=f2, p=p, street=street, plz=r["postcode"], ort=r["city"],
              land=land, tel=tel, fax=fax, email=mail, web=web)
    return Capture("imprint", eol(text, rng, 0.2), f)


GREET = ["Mit freundlichen Grüßen", "Freundliche Grüße", "Beste Grüße", "Viele Grüße",
         "Mit besten Grüßen", "Best regards", "LG", "Herzliche Grüße aus %s"]


def L_signature(r, rng):
    land = r["land"]
    p = person(rng, land) if rng.random() < 0.85 else None
    style = rng.choice(PHONE_STYLES)
    tel = fmt_phone(r["phone"], style)
    fax = fmt_phone(r["fax"], style) if rng.random() < 0.6 else ""
    mob = fmt_phone(mobile(rng, land), style) if p and rng.random() < 0.4 else ""
    mail = r["email"]
    if p and mail and rng.random() < 0.4:
        dom = mail.split("@")[1]
        mail = "%s.%s@%s" % (p["given"][0].lower(), p["sur"].lower().replace("ü", "ue").replace("ö", "oe")
                             .replace("ä", "ae").replace("ß", "ss").replace(" ", ""), dom)
    mail = fmt_mail(mail, rng)
    web = fmt_web(r["web"], rng, "bare") if rng.random() < 0.6 else ""
    pre = plz_prefix(rng, land, 0.35)
    labs = rng.choice([("T", "F", "M", "E", "W"), ("Tel.", "Fax", "Mobil", "E-Mail", "Web"),
                       ("Tel:", "Fax:", "Mobil:", "Mail:", "Web:"), ("Fon", "Fax", "Handy", "Mail", "www"),
                       ("T.", "F.", "M.", "E.", "I."), ("Phone", "Fax", "Mobile", "Email", "Web"),
                       ("☎", "📠", "📱", "✉", "🌐")])
    sep = rng.choice([" ", " ", ": ", "\t", NBSP])
    if sep == ": " and labs[0].endswith((":", ".")):
        sep = " "
    L = []
    if rng.random() < 0.6:
        L.append(rng.choice(["Hallo zusammen,", "Hi,", "Sehr geehrte Damen und Herren,", "Hallo Frau Lang,"]))
        L.append("")
        L.append(rng.choice(["anbei wie besprochen die Unterlagen.", "danke für die schnelle Rückmeldung!",
                             "bitte beachten Sie unsere neue Anschrift.", "die Rechnung folgt separat."]))
        L.append("")
    g = rng.choice(GREET)
    if "%s" in g:
        g = g % r["city"]
    L.append(g)
    if p:
        v = rng.random()
        if v < 0.15:
            L.append("i. A. " + pname(p, anrede=False))
        elif v < 0.3:
            L += ["i. A.", pname(p, anrede=False)]
        else:
            L.append(pname(p, anrede=False))
        if rng.random() < 0.6:
            L.append(p["role"])
    L.append("")
    if rng.random() < 0.15:
        L.append("--")
    L.append(r["company"])
    street = r["street"]
    if land == "A" and rng.random() < 0.35:
        street = at_door(street, rng)
    if rng.random() < 0.35:
        L.append("%s | %s%s %s" % (street, pre, r["postcode"], r["city"]))
    else:
        L += [street, "%s%s %s" % (pre, r["postcode"], r["city"])]
    ph = []
    if tel:
        ph.append(labs[0] + sep + tel)
    if fax:
        ph.append(labs[1] + sep + fax)
    if mob:
        ph.append(labs[2] + sep + mob)
    if ph:
        if rng.random() < 0.3:
            L.append(" | ".join(ph))
        else:
            L += ph
    if mail:
        L.append(labs[3] + sep + mail)
    if web:
        L.append(labs[4] + sep + web)
    if rng.random() < 0.5:
        L.append("")
        L.append(" | ".join(register_lines(rng, land)) if rng.random() < 0.5 else "\n".join(register_lines(rng, land)))
    if land == "D" and rng.random() < 0.3:
        L.append("Geschäftsführer: %s %s" % (rng.choice(GIVEN_M), rng.choice(SURNAMES)))
    if rng.random() < 0.25:
        L += ["", rng.choice(["Diese E-Mail kann vertrauliche Informationen enthalten. Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte sofort den Absender.",
                              "🌱 Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.",
                              "Informationen zum Datenschutz finden Sie hier: %s/datenschutz" % (web or "unsere Website")])]
    text = "\n".join(L)
    f = truth(company=r["company"], p=p, p_anrede=False, street=street, plz=r["postcode"], ort=r["city"],
              land=land, tel=tel or mob, fax=fax, email=mail, web=web)
    return Capture("signature", eol(text, rng, 0.4), f)


def L_letterwindow(r, rng):
    land = r["land"]
    p = person(rng, land) if rng.random() < 0.65 else None
    street = r["street"]
    if land == "A" and rng.random() < 0.35:
        street = at_door(street, rng)
    pre = plz_prefix(rng, land, 0.35)
    f2 = rng.choice(DEPTS) if rng.random() < 0.2 else ""
    f3 = ""
    if f2 and rng.random() < 0.25:
        f3 = rng.choice(["Postfachabteilung", "Eingangsrechnungen", "Zimmer %d" % rng.randint(101, 420)])
    L = []
    head = rng.choice(["Lieferschein Nr. %d" % rng.randint(100000, 999999),
                       "Rechnungsadresse:", "Lieferadresse:", "Rechnung", "Einschreiben",
                       "Empfänger:", "", "An", "Bestellung %d/%d" % (rng.randint(2021, 2025), rng.randint(1, 900))])
    if head:
        L.append(head)
        if rng.random() < 0.5:
            L.append("")
    anr, tit = True, True
    L.append(r["company"])
    if f2:
        L.append(f2)
    if f3:
        L.append(f3)
    if p:
        v = rng.randrange(5)
        if v == 0:
            L.append("z. Hd. " + pname(p, herrn=True))
        elif v == 1:
            L.append("zu Händen " + pname(p, herrn=True))
        elif v == 2:
            L.append("Attn.: " + pname(p, anrede=False))
            anr = False
        elif v == 3:
            L.append("Frau" if p["female"] else "Herrn")
            L.append(pname(p, anrede=False))
        else:
            L.append(rng.choice(["z. Hd.", "zu Händen"]))
            L.append(pname(p, herrn=True))
    L.append(street)
    L.append("%s%s %s" % (pre, r["postcode"], r["city"]))
    if rng.random() < 0.3:
        L.append(country_name(rng, land))
    if rng.random() < 0.6:
        L.append("")
        L += rng.sample(["Kunden-Nr.: %d" % rng.randint(10000, 99999),
                         "Datum: %02d.%02d.%d" % (rng.randint(1, 28), rng.randint(1, 12), rng.randint(2022, 2025)),
                         "Ihre Bestellung vom %02d.%02d." % (rng.randint(1, 28), rng.randint(1, 12)),
                         "Seite 1 von 2", "Versandart: DHL Paket", "Bearbeiter: Vogt"], 2)
    text = "\n".join(L)
    f = truth(company=r["company"], f2=f2, f3=f3, p=p, p_anrede=anr, p_title=tit, street=street,
              plz=r["postcode"], ort=r["city"], land=land)
    return Capture("letterwindow", eol(text, rng, 0.5), f)


CATEGORIES = ["Behörde", "Unternehmen", "Softwareunternehmen", "Versicherungsagentur", "Bank",
              "Krankenversicherung", "Verein", "Schule", "Rechtsanwalt", "Verband", "Apotheke",
              "Online-Händler", "Gemeindeverwaltung", "Universität", "Verlag", "Beratungsunternehmen"]


def L_placecard(r, rng):
    land = r["land"]
    style = rng.choice(["intl", "nat", "nat", "nat_group", "intl_group"])
    tel = fmt_phone(r["phone"], style)
    web = fmt_web(r["web"], rng, "bare") if rng.random() < 0.8 else ""
    c = r["company"]
    street = r["street"]
    rating = "%d,%d" % (rng.randint(2, 4), rng.randint(0, 9))
    n = rng.randint(3, 2400)
    cat = rng.choice(CATEGORIES)
    L = []
    v = rng.randrange(3)
    if v == 0:
        L += [c, rating, rng.choice(["★★★★☆", "★★★☆☆", ""]), "(%s)" % format(n, ",").replace(",", "."), cat]
        L = [x for x in L if x]
        L += ["", "Route", "Speichern", "In der Nähe", "An Smartphone senden", "Teilen", ""]
        em = rng.random() < 0.6
        L.append(("📍 " if em else "") + "%s, %s %s" % (street, r["postcode"], r["city"]))
        L.append(("🕒 " if em else "") + rng.choice(["Geöffnet ⋅ Schließt um 16:00", "Geschlossen ⋅ Öffnet um 08:00",
                                                      "Öffnet morgen um 07:30"]))
        if web:
            L.append(("🌐 " if em else "") + web)
        if tel:
            L.append(("📞 " if em else "") + tel)
        L.append(("🔗 " if em else "") + "Plus Code: %s+%s %s" % (
            "".join(rng.choice("23456789CFGHJMPQRVWX") for _ in range(4)),
            "".join(rng.choice("23456789CFGHJMPQRVWX") for _ in range(2)), r["city"]))
    elif v == 1:
        L += [c, cat + " · %s" % r["city"], "%s ★ (%d Bewertungen)" % (rating, n), "",
              "Route planen", "Anrufen", "Website", ""]
        L += ["Adresse", street, "%s %s" % (r["postcode"], r["city"]), country_name(rng, land), ""]
        if tel:
            L += ["Telefon", tel, ""]
        if web:
            L += ["Website", web, ""]
        L += ["Öffnungszeiten", "Mo–Do\t08:00–16:30", "Fr\t08:00–12:00", "Sa–So\tgeschlossen"]
    else:
        L += [c, "%s · %s Rezensionen" % (rating, n), cat, "",
              "Adresse: %s, %s %s" % (street, r["postcode"], r["city"]),
              "Öffnungszeiten: " + rng.choice(["Geöffnet ⋅ Schließt um 17:00", "Geschlossen"])]
        if tel:
            L.append("Telefon: " + tel)
        if web:
            L.append("Website: " + web)
        L += ["Änderung vorschlagen", "", "Fragen und Antworten", "Route planen"]
    if rng.random() < 0.3:
        L.insert(0, rng.choice(["Ergebnisse", "Zurück", "← %s" % cat]))
    text = "\n".join(L)
    f = truth(company=c, street=street, plz=r["postcode"], ort=r["city"], land=land, tel=tel, web=web)
    return Capture("placecard", eol(text, rng, 0.1), f)


BRANCHES = ["Sanitärinstallation", "Behörden", "Versicherungen", "Rechtsanwälte", "Verbände und Vereine",
            "Schulen", "Softwareentwicklung", "Krankenkassen", "Banken und Sparkassen", "Inkasso",
            "Unternehmensberatung", "Internetdienstleistungen", "Verlage", "Telekommunikation"]


def L_directory(r, rng):
    land = r["land"]
    style = rng.choice(PHONE_STYLES)
    tel = fmt_phone(r["phone"], style)
    fax = fmt_phone(r["fax"], style) if rng.random() < 0.7 else ""
    mail = fmt_mail(r["email"], rng, 0.15) if rng.random() < 0.6 else ""
    web = fmt_web(r["web"], rng) if rng.random() < 0.6 else ""
    street = r["street"]
    if land == "A" and rng.random() < 0.3:
        street = at_door(street, rng)
    L = []
    num = rng.random() < 0.5
    L.append(("%d. " % rng.randint(1, 40) if num else "") + r["company"])
    if rng.random() < 0.7:
        L.append(rng.choice(BRANCHES))
    if rng.random() < 0.3:
        L.append("%d,%d (%d)" % (rng.randint(1, 4), rng.randint(0, 9), rng.randint(1, 90)))
    if rng.random() < 0.5:
        L += [street, "%s %s" % (r["postcode"], r["city"])]
    else:
        L.append("%s, %s %s" % (street, r["postcode"], r["city"]))
    if rng.random() < 0.4:
        L.append("%d,%d km" % (rng.randint(0, 25), rng.randint(0, 9)))
    if rng.random() < 0.4:
        L.append(rng.choice(["Geöffnet bis 17:00 Uhr", "Jetzt geschlossen", "Öffnet um 8:00 Uhr"]))
    mode = rng.choice(["next", "next", "same", "tab"])
    if tel:
        L.append(labelled(rng, rng.choice(["Telefon", "Tel.", "Telefon:"]), tel, mode))
    if fax:
        L.append(labelled(rng, rng.choice(["Fax", "Fax:", "Telefax"]), fax, mode))
    if mail:
        L.append(labelled(rng, rng.choice(["E-Mail", "E-Mail:"]), mail, mode))
    if web:
        L.append(labelled(rng, rng.choice(["Webseite", "Website:", "Homepage"]), web, mode))
    if rng.random() < 0.5:
        L += ["", rng.choice(["Merken  Teilen  Route", "Anrufen\tE-Mail\tWebseite\tRoute",
                              "Mehr Details", "Eintrag bearbeiten"])]
    text = "\n".join(L)
    f = truth(company=r["company"], street=street, plz=r["postcode"], ort=r["city"], land=land,
              tel=tel, fax=fax, email=mail, web=web)
    return Capture("directory", eol(text, rng, 0.2), f)


EMOJI_AFTER = ["👍", "🙏", "😊", "✅", "📦", "🙂", "👌"]


def L_chat(r, rng):
    land = r["land"]
    who = rng.choice(CHATTERS)
    hh, mm = rng.randint(7, 18), rng.randint(0, 59)
    style = rng.choice(["nat", "intl", "nat_slash", "nat_group"])
    tel = fmt_phone(r["phone"], style) if rng.random() < 0.6 else ""
    mail = fmt_mail(r["email"], rng) if rng.random() < 0.35 else ""
    p = person(rng, land, 0.25) if rng.random() < 0.35 else None
    pre = plz_prefix(rng, land, 0.15)
    street = r["street"]
    if land == "A" and rng.random() < 0.3:
        street = at_door(street, rng)
    stamp = rng.choice(["[%02d:%02d] %s: " % (hh, mm, who),
                        "[%02d.%02d.%02d, %02d:%02d:%02d] %s: " % (rng.randint(1, 28), rng.randint(1, 12),
                                                                  rng.randint(22, 25), hh, mm, rng.randint(0, 59), who),
                        "%s  %02d:%02d\n" % (who, hh, mm), "%s, %02d:%02d\n" % (who, hh, mm)])
    ask = rng.choice(["kannst du die bitte als Lieferant anlegen?", "neue Rechnungsanschrift:",
                      "hier die Adresse für die Lieferung", "bitte Angebot an:", "Adresse vom Kunden:",
                      "hab die Adresse gefunden", "für den Versand morgen:"])
    emo = rng.choice(EMOJI_AFTER)
    v = rng.randrange(3)
    anr = True
    if v == 0:
        bits = [r["company"], street, "%s%s %s" % (pre, r["postcode"], r["city"])]
        line = ", ".join(bits)
        if tel:
            line += ", Tel. " + tel
        text = stamp + ask + " " + line + " " + emo
        mail = ""
        if p:
            text += "\nAnsprechpartner%s ist %s" % ("in" if p["female"] else "", pname(p))
    elif v == 1:
        L = [stamp + ask, r["company"]]
        if p:
            L.append(rng.choice(["z. Hd. ", "Attn. ", ""]) + pname(p, herrn=True))
            if L[-1].startswith("Attn. "):
                L[-1] = "Attn. " + pname(p, anrede=False)
                anr = False
        L += [street + (" " + rng.choice(["📍", "🏢"]) if rng.random() < 0.3 else ""),
              "%s%s %s" % (pre, r["postcode"], r["city"])]
        if tel:
            L.append(rng.choice(["📞 ", "Tel ", "☎️ "]) + tel + (" " + emo if rng.random() < 0.5 else ""))
        if mail:
            L.append(mail)
        L.append(emo)
        text = "\n".join(L)
    else:
        L = [stamp + ask]
        L.append("%s\n%s\n%s%s %s" % (r["company"], street, pre, r["postcode"], r["city"]))
        if p:
            L.append("Ansprechpartner: " + pname(p))
        if tel:
            L.append("Tel.: " + tel)
        if mail:
            L.append("Mail: " + mail)
        L.append("%s  %02d:%02d\n%s" % (rng.choice(["Du", "Ich"]), hh, min(mm + 2, 59),
                                        rng.choice(["danke, mach ich " + emo, "👍", "ok, erledigt"])))
        text = "\n".join(L)
    street_truth = street
    if street not in text:
        street_truth = street
    f = truth(company=r["company"], p=p, p_anrede=anr, street=street_truth, plz=r["postcode"], ort=r["city"],
              land=land, tel=tel, email=mail)
    return Capture("chat", eol(text, rng, 0.1), f)


def L_profile(r, rng):
    land = r["land"]
    p = person(rng, land, 0.3)
    style = rng.choice(["intl", "intl_group", "nat"])
    tel = fmt_phone(r["phone"], style) if rng.random() < 0.7 else ""
    mob = ""
    if not tel and rng.random() < 0.5:
        mob = fmt_phone(mobile(rng, land), style)
    mail = fmt_mail(r["email"], rng) if rng.random() < 0.6 else ""
    web = fmt_web(r["web"], rng, "bare") if rng.random() < 0.5 else ""
    street = r["street"]
    L = []
    v = rng.randrange(2)
    anr = False
    if v == 0:
        L += [pname(p, anrede=False), rng.choice(["· 2.", "· 3.", "(Er/Ihm)" if not p["female"] else "(Sie/Ihr)", ""]),
              "%s bei %s" % (p["role"], r["company"]),
              "%s, %s · Kontaktinfo" % (r["city"], country_name(rng, land).title()),
              rng.choice(["500+ Kontakte", "312 Kontakte", "1.204 Follower · 500+ Kontakte"]),
              "Nachricht", "Vernetzen", "Mehr", ""]
        L = [x for x in L if x != ""] + [""]
        L += ["Kontaktinfo", "Unternehmen", r["company"], "Adresse (geschäftlich)", street,
              "%s %s" % (r["postcode"], r["city"])]
        if tel or mob:
            L += ["Telefon", "%s (%s)" % (tel or mob, "Geschäftlich" if tel else "Mobil")]
        if mail:
            L += ["E-Mail", mail]
        if web:
            L += ["Website", "%s (Unternehmen)" % web]
    else:
        anr = rng.random() < 0.6
        L += [pname(p, anrede=anr), p["role"], r["company"], "",
              rng.choice(["Profil besucht: 87 Mal", "Premium-Mitglied", "Basis-Mitglied"]),
              rng.choice(["Kontakte: 214", "500+ Kontakte"]), "",
              "Geschäftliche Kontaktdaten", r["company"], street, "%s %s" % (r["postcode"], r["city"]),
              country_name(rng, land)]
        if tel:
            L.append("Telefon: " + tel)
        if mob:
            L.append("Mobil: " + mob)
        if mail:
            L.append("E-Mail: " + mail)
        if web:
            L.append("Web: " + web)
        if rng.random() < 0.5:
            L += ["", "Ich biete", "Beratung, Projektmanagement, Vertrieb"]
    text = "\n".join(L)
    f = truth(company=r["company"], p=p, p_anrede=anr, street=street, plz=r["postcode"], ort=r["city"],
              land=land, tel=tel or mob, email=mail, web=web)
    return Capture("profile", eol(text, rng, 0.1), f)


def L_atoffice(r, rng):
    land = "A"
    style = rng.choice(["intl", "intl", "nat", "nat_slash", "intl0", "intl_group", "nat_ext"])
    tel = fmt_phone(r["phone"], style)
    fax = fmt_phone(r["fax"], style)
    mail = fmt_mail(r["email"], rng)
    web = fmt_web(r["web"], rng) if rng.random() < 0.5 else ""
    street = at_door(r["street"], rng) if rng.random() < 0.7 else r["street"]
    pre = plz_prefix(rng, "A", 0.45)
    p = person(rng, "A", 0.5) if rng.random() < 0.35 else None
    L = []
    if rng.random() < 0.4:
        L += [rng.choice(["Kontakt", "Anschrift und Erreichbarkeit", "So finden Sie uns",
                          "Kontakt & Öffnungszeiten", "Servicestelle"]), ""]
    L.append(r["company"])
    f2 = ""
    if rng.random() < 0.12:
        f2 = rng.choice(["Abteilung Präsidium", "Servicestelle", "Einlaufstelle", "Rechtsabteilung"])
        L.append(f2)
    if rng.random() < 0.5:
        L += [street, "%s%s %s" % (pre, r["postcode"], r["city"])]
    else:
        L.append("%s, %s%s %s" % (street, pre, r["postcode"], r["city"]))
    mode = rng.choice(["same", "same", "tab", "next"])
    labs = rng.choice([("T:", "F:", "E:", "W:"), ("Tel.:", "Fax:", "E-Mail:", "Web:"),
                       ("Telefon", "Fax", "E-Mail", "Internet"), ("T", "F", "E", "I")])
    if tel:
        L.append(labelled(rng, labs[0], tel, mode))
    if fax:
        L.append(labelled(rng, labs[1], fax, mode))
    if mail:
        L.append(labelled(rng, labs[2], mail, mode))
    if web:
        L.append(labelled(rng, labs[3], web, mode))
    if p:
        L += ["", rng.choice(["Ansprechperson:", "Leitung:", "Kontaktperson:", "Ihre Ansprechpartnerin:" if p["female"] else "Ihr Ansprechpartner:"]),
              pname(p)]
    if rng.random() < 0.6:
        L += ["", rng.choice(["Parteienverkehr:", "Öffnungszeiten:", "Amtsstunden:"]),
              rng.choice(["Mo–Fr 8:00–12:00 Uhr", "Montag bis Donnerstag 7:30–15:30, Freitag 7:30–12:00",
                          "Di und Do 8–12 und 13–15 Uhr nach Terminvereinbarung"])]
    if rng.random() < 0.3:
        L += ["", rng.choice(["Barrierefreier Zugang über den Hintereingang.",
                              "Öffentlich gut erreichbar, Haltestelle direkt vor dem Haus.",
                              "Parkmöglichkeiten im Hof vorhanden."])]
    if rng.random() < 0.3:
        L += ["", "UID: ATU%08d" % rng.randint(10000000, 79999999)]
    text = "\n".join(L)
    f = truth(company=r["company"], f2=f2, p=p, street=street, plz=r["postcode"], ort=r["city"], land=land,
              tel=tel, fax=fax, email=mail, web=web)
    return Capture("atoffice", eol(text, rng, 0.25), f)


# Swiss and Liechtenstein: invented firms at real postcodes and towns
CH_PLACES = [("8001", "Zürich"), ("8004", "Zürich"), ("8021", "Zürich 1"), ("3003", "Bern"),
             ("3000", "Bern 9"), ("3003", "Bern-Wabern"), ("3011", "Bern"), ("4051", "Basel"),
             ("4002", "Basel"), ("6003", "Luzern"), ("6300", "Zug"), ("9000", "St. Gallen"),
             ("8400", "Winterthur"), ("5000", "Aarau"), ("7000", "Chur"), ("8200", "Schaffhausen"),
             ("2502", "Biel/Bienne"), ("4500", "Solothurn"), ("3600", "Thun"), ("8500", "Frauenfeld"),
             ("6430", "Schwyz"), ("1211", "Genève 2"), ("1003", "Lausanne"), ("6900", "Lugano")]
FL_PLACES = [("9490", "Vaduz"), ("9494", "Schaan"), ("9495", "Triesen"), ("9496", "Balzers"),
             ("9485", "Nendeln"), ("9492", "Eschen"), ("9493", "Mauren"), ("9497", "Triesenberg"),
             ("9491", "Ruggell")]
CH_AREA = {"Zürich": "44", "Bern": "31", "Basel": "61", "Luzern": "41", "Zug": "41", "St. Gallen": "71",
           "Winterthur": "52", "Aarau": "62", "Chur": "81", "Schaffhausen": "52", "Biel/Bienne": "32",
           "Solothurn": "32", "Thun": "33", "Frauenfeld": "52", "Schwyz": "41", "Genève": "22",
           "Lausanne": "21", "Lugano": "91"}
CH_FIRM_A = ["Alpstein", "Bergmann", "Rheintal", "Seeblick", "Helvetia Nord", "Brunner", "Aeschbacher",
             "Züger", "Limmat", "Aare", "Gotthard", "Rigi", "Säntis", "Bickel", "Jura", "Pilatus",
             "Haldimann", "Studer", "Ammann", "Lüthi", "Tanner", "Keller & Frei", "Kaufmann - Baumann"]
CH_FIRM_B = ["Treuhand AG", "Immobilien GmbH", "Elektro AG", "Holzbau AG", "Informatik GmbH",
             "Vermögensverwaltung AG", "Reinigungen GmbH", "Sanitär AG", "Architekten AG", "Consulting GmbH",
             "Transport AG", "Druckerei AG", "Bau GmbH", "Gartenbau AG"]
FL_FIRM_B = ["Anstalt", "Treuhand Anstalt", "AG", "Trust reg.", "Vermögensverwaltung AG", "Establishment"]
CH_STREETS = ["Bahnhofstrasse", "Hauptstrasse", "Seestrasse", "Dorfstrasse", "Industriestrasse",
              "Kirchgasse", "Marktgasse", "Poststrasse", "Rütistrasse", "Landstrasse", "Städtle",
              "Bundesplatz", "Zollstrasse", "Aeulestrasse", "Bahnhofstraße", "Seestraße", "Hauptstraße"]


def swiss_org(rng, i):
    fl = rng.random() < 0.3
    if fl:
        plz, ort = rng.choice(FL_PLACES)
        land = "FL"
        name = "%s %s" % (rng.choice(CH_FIRM_A), rng.choice(FL_FIRM_B))
        loc = "%d%02d%02d" % (rng.randint(230, 399), rng.randint(0, 99), rng.randint(0, 99))
        phone_n = ("423", "", loc)
        fax = ("423", "", str(int(loc) + 1)) if rng.random() < 0.4 else ""
        tld = "li"
    else:
        plz, ort = rng.choice(CH_PLACES)
        land = "CH"
        name = "%s %s" % (rng.choice(CH_FIRM_A), rng.choice(CH_FIRM_B))
        area = CH_AREA.get(ort.split(" ")[0].split("-")[0], "44")
        loc = "%d%02d%02d" % (rng.randint(200, 999), rng.randint(0, 99), rng.randint(0, 99))
        phone_n = ("41", area, loc)
        fax = ("41", area, str(int(loc) + 1)) if rng.random() < 0.4 else ""
        tld = "ch"
    street = "%s %d%s" % (rng.choice(CH_STREETS), rng.randint(1, 140), rng.choice(["", "", "", "a", "b"]))
    if ort.startswith("Bern") or ort.startswith("Zürich 1") or ort == "Genève 2":
        if rng.random() < 0.3:
            street = "Postfach %d" % rng.randint(100, 9999)
    slug = re.sub(r"[^a-z]", "", name.split(" ")[0].lower().replace("ü", "ue").replace("ä", "ae").replace("ö", "oe"))
    return {"company": name, "street": street, "postcode": plz, "city": ort, "land": land,
            "phone": phone_n, "fax": fax, "email": rng.choice(["info", "office", "kontakt", "mail"]) + "@%s.%s" % (slug, tld),
            "web": "https://www.%s.%s" % (slug, tld), "i": i}


def fmt_ch_phone(num, style):
    cc, area, loc = num
    grp = "%s %s %s" % (loc[:3], loc[3:5], loc[5:]) if len(loc) == 7 else pairs(loc, 3)
    if cc == "423":
        return {"nat": grp, "intl": "+423 " + grp, "00": "00423 " + grp, "compact": "+423" + loc}.get(style, "+423 " + grp)
    return {"nat": "0%s %s" % (area, grp), "intl": "+41 %s %s" % (area, grp),
            "00": "0041 %s %s" % (area, grp), "compact": "+41%s%s" % (area, loc),
            "intl0": "+41 (0)%s %s" % (area, grp)}.get(style, "+41 %s %s" % (area, grp))


def L_chfl(o, rng):
    land = o["land"]
    style = rng.choice(["nat", "intl", "intl", "00", "compact", "intl0"])
    tel = fmt_ch_phone(o["phone"], style)
    fax = fmt_ch_phone(o["fax"], style) if o["fax"] else ""
    mail = fmt_mail(o["email"], rng, 0.2)
    web = fmt_web(o["web"], rng) if rng.random() < 0.6 else ""
    pre = plz_prefix(rng, land, 0.45)
    p = person(rng, "D", 0.3) if rng.random() < 0.4 else None
    v = rng.randrange(4)
    L = []
    anr = True
    if v == 0:  # imprint
        L += [rng.choice(["Impressum", "Kontakt", "Impressum / Kontakt"]), "", o["company"], o["street"],
              "%s%s %s" % (pre, o["postcode"], o["city"])]
        if rng.random() < 0.4:
            L.append(country_name(rng, land))
        L.append("")
        L += ["Telefon " + tel] + (["Fax " + fax] if fax else []) + ["E-Mail " + mail]
        if web:
            L.append(web)
        if p:
            L += ["", "Verantwortlich: " + pname(p)]
        L += ["", register_lines(rng, land)[0]]
        if land == "FL" and rng.random() < 0.5:
            L.append("Handelsregister FL-0002.%03d.%03d-%d" % (rng.randint(100, 999), rng.randint(100, 999), rng.randint(0, 9)))
    elif v == 1:  # signature
        L += [rng.choice(["Freundliche Grüsse", "Beste Grüsse", "Mit freundlichen Grüßen"])]
        if p:
            L += [pname(p, anrede=False), p["role"]]
            anr = False
        L += ["", o["company"], "%s · %s%s %s" % (o["street"], pre, o["postcode"], o["city"]),
              "T %s" % tel] + (["F %s" % fax] if fax else []) + [mail]
        if web:
            L.append(web)
    elif v == 2:  # one line in a sentence
        s = "Bitte senden Sie die Unterlagen an %s, %s%s, %s%s %s" % (
            o["company"], ("z. Hd. %s, " % pname(p, herrn=True)) if p else "", o["street"], pre, o["postcode"], o["city"])
        s += rng.choice([".", ", Tel. %s." % tel])
        if ", Tel." not in s:
            tel = ""
        fax = ""
        mail = ""
        web = ""
        L.append(s)
        if rng.random() < 0.5:
            L += ["", "Besten Dank und freundliche Grüsse", "Reto"]
    else:  # letter window
        L.append(o["company"])
        if p:
            L.append(rng.choice(["z. Hd. ", "Attn. ", "zu Händen "]) + pname(p, herrn=True))
            if L[-1].startswith("Attn."):
                L[-1] = "Attn. " + pname(p, anrede=False)
                anr = False
        L += [o["street"], "%s%s %s" % (pre, o["postcode"], o["city"])]
        if rng.random() < 0.5:
            L.append(country_name(rng, land))
        tel = fax = mail = web = ""
    text = "\n".join(L)
    f = truth(company=o["company"], p=p, p_anrede=anr, street=o["street"], plz=o["postcode"], ort=o["city"],
              land=land, tel=tel, fax=fax, email=mail, web=web)
    return Capture("chfl", eol(text, rng, 0.3), f)


# ---------------------------------------------------------------- non-address texts
FOREIGN = [
    "Acme Widgets Ltd\n14 Baker Street\nLondon W1U 3BW\nUnited Kingdom\nTel. +44 20 7946 0321",
    "Van der Berg B.V.\nKeizersgracht 120\n1015 CX Amsterdam\nNiederlande",
    "Société Dupont SARL\n12 rue de la Paix\n75002 Paris\nFrance\nTél. +33 1 42 60 00 00",
    "Rossi S.r.l.\nVia Roma 45\n20121 Milano (MI)\nItalia",
    "Northwind Traders Inc.\n500 Market Street, Suite 300\nSan Francisco, CA 94105\nUSA",
    "Nowak Sp. z o.o.\nul. Długa 8\n00-238 Warszawa\nPolska",
    "Hansen ApS\nVesterbrogade 10\n1620 København V\nDanmark",
    "Novák s.r.o., Václavské náměstí 12, 110 00 Praha 1, Tschechien",
    "García y Asociados S.L.\nCalle de Alcalá 50\n28014 Madrid\nEspaña",
    "Svensson AB\nDrottninggatan 22\n111 51 Stockholm\nSweden",
]
NEWS = [
    "{c} hat im vergangenen Geschäftsjahr deutlich mehr Anfragen bearbeitet als im Vorjahr. Wie ein Sprecher in {city} mitteilte, sollen bis Jahresende weitere Stellen besetzt werden.",
    "Die Stadt {city} und {c} wollen künftig enger zusammenarbeiten. Eine entsprechende Vereinbarung wurde am Dienstag unterzeichnet.",
    "Laut einem Bericht der Lokalzeitung prüft {c} einen Umzug innerhalb von {city}. Eine Entscheidung soll im Herbst fallen.",
    "{city} (dpa) – Bei {c} ist es am Montag zu einer längeren Störung der Telefonanlage gekommen. Inzwischen sei der Betrieb wieder normal, hieß es.",
]
NOTES = [
    "Einkaufsliste:\n- Milch\n- 6 Eier\n- Brot\n- Kaffee (der gute)\n- Spülmittel",
    "Nicht vergessen: Zahnarzt Di 14:30, Auto TÜV bis Ende des Monats, Oma anrufen!",
    "Passwort fürs WLAN im Gästezimmer steht auf dem Router. Schlüssel liegt unter dem Blumentopf.",
    "Geburtstagsgeschenk für Papa: Buch über Bergwandern oder Gutschein Therme",
    "Urlaubsplanung\n12.–19.08. Gardasee\nFerienwohnung noch bestätigen\nHund zu Nachbarn",
    "Liebe Grüße von der Ostsee! Wetter super, Wasser kalt. Bis bald, Eure Tina",
]
CODE = [
    "def parse_plz(s):\n    m = re.match(r'(\\d{5})\\s+(.+)', s)\n    return m.groups() if m else None",
    "SELECT firma, plz, ort\nFROM kunden\nWHERE land = 'D'\n  AND umsatz > 10000\nORDER BY ort;",
    "{\n  \"id\": 4711,\n  \"status\": \"open\",\n  \"items\": [3, 5, 8]\n}",
    "for (int i = 0; i < n; ++i) {\n    sum += values[i];\n}\nreturn sum / n;",
    "git commit -m \"Fix Adressimport\" && git push origin main",
    "<div class=\"footer\">\n  <a href=\"/impressum\">Impressum</a> | <a href=\"/datenschutz\">Datenschutz</a>\n</div>",
]
HOURS = [
    "Öffnungszeiten\nMontag\t08:00–18:00\nDienstag\t08:00–18:00\nMittwoch\t08:00–13:00\nDonnerstag\t08:00–18:00\nFreitag\t08:00–15:00\nSamstag\tgeschlossen\nSonntag\tgeschlossen",
    "Sprechzeiten: Mo, Di, Do 9–12 Uhr und 14–17 Uhr; Mi und Fr nur vormittags. Telefonische Erreichbarkeit ab 8 Uhr.",
    "Feiertage 2025: Neujahr (1.1.), Karfreitag (18.4.), Ostermontag (21.4.), Tag der Arbeit (1.5.)",
]
CHATS = [
    "[09:12] Jan: bist du heute im Büro?\n[09:13] Lisa: ja, ab 10 😊\n[09:13] Jan: super, dann Kaffee 👍",
    "Mehmet  14:02\nhat jemand das Ladekabel vom Beamer gesehen?\nNina  14:05\nliegt im Besprechungsraum 2",
    "[03.04.24, 18:22:10] Tim: Training fällt heute aus ⚽\n[03.04.24, 18:25:41] Sarah: schade, dann Donnerstag",
    "Paul, 11:40\nkannst du mir die Folien bis morgen schicken?\nIch, 11:42\nklar, mach ich 🙏",
]
MISC = [
    "Sehr geehrte Damen und Herren,\n\nvielen Dank für Ihre Bewerbung. Wir melden uns in den nächsten zwei Wochen bei Ihnen.\n\nMit freundlichen Grüßen\nIhr Personalteam",
    "Rechnungsbetrag: 1.249,00 EUR\nZahlbar bis: 15.07.2025\nVerwendungszweck: RE-2025-0815\nIBAN: {iban}",
    "Meeting: Projektstatus Q3\nDatum: Donnerstag, 12. Juni 2025\nUhrzeit: 10:00–11:00\nOrt: Microsoft Teams-Besprechung\nBesprechungs-ID: 345 678 912 03",
    "Tracking-Nummer: 00340434161094015902\nStatus: In Zustellung\nVoraussichtliche Lieferung: heute zwischen 10:00 und 14:00",
    "Artikel\tMenge\tPreis\nSchrauben M6\t200\t12,40\nDübel 8 mm\t100\t6,90\nSumme\t\t19,30",
]


def firm_list(rows, rng):
    sel = rng.sample(rows, rng.randint(2, 4))
    out = [rng.choice(["Unsere Standorte", "Ergebnisse in Ihrer Nähe", "Weitere Anbieter",
                       "Teilnehmende Organisationen:", "Verteiler:"])]
    for k, r in enumerate(sel, 1):
        out += ["", "%d. %s" % (k, r["company"]) if rng.random() < 0.5 else r["company"],
                r["street"], "%s %s" % (r["postcode"], r["city"])]
        if r["phone"] and rng.random() < 0.5:
            out.append("Tel. " + fmt_phone(r["phone"], "nat"))
    return "\n".join(out)


def firm_rows(rows, rng):
    sel = rng.sample(rows, rng.randint(2, 5))
    out = ["Firma\tStraße\tPLZ\tOrt"] if rng.random() < 0.5 else []
    for r in sel:
        out.append("\t".join([r["company"], r["street"], r["postcode"], r["city"]]))
    return "\r\n".join(out) + "\r\n"


def nonaddr_texts(rows, rng):
    """several organisations in one text, addresses outside D/A/CH/FL, and texts without any address"""
    several = [t + rng.choice(["", "\n"]) for t in FOREIGN]
    several += [firm_list(rows, rng) for _ in range(12)]
    several += [firm_rows(rows, rng) for _ in range(8)]
    misc = NOTES + CODE + HOURS + CHATS + [m.format(iban=iban(rng, "D")) for m in MISC]
    for k in range(30 - len(misc)):
        r = rng.choice(rows)
        misc.append(NEWS[k % len(NEWS)].format(c=r["company"], city=r["city"]))
    return [("several", t) for t in several] + [("noaddr", t) for t in misc]


# ---------------------------------------------------------------- build + check
def squash(s):
    return re.sub(r"\s+", "", s).casefold()


def vcard_plain(text):
    t = re.sub(r"\r?\n[ \t]", "", text)
    return t.replace("\\,", ",").replace("\\;", ";").replace("\\n", "\n").replace("\\\\", "\\")


def check(cap):
    t = vcard_plain(cap.text) if cap.vcard else cap.text
    hay = squash(t)
    for k, v in cap.fields.items():
        if not v or k == "Land":
            continue
        if k in cap.skip:  # joined from separate fields: every part must be there
            if not all(squash(x) in hay for x in v.split(" ")):
                raise AssertionError("pieces of %s=%r missing in %s:\n%s" % (k, v, cap.layout, cap.text))
            continue
        ok = squash(v) in hay
        if not ok:
            raise AssertionError("field %s=%r not in text of %s:\n%s" % (k, v, cap.layout, cap.text))
    if cap.address:
        assert cap.fields["Firmenbez1"] and cap.fields["Land"] in ("D", "A", "CH", "FL"), cap.fields
        assert re.fullmatch(r"\d{4,5}", cap.fields["plz"]), cap.fields
        assert cap.fields["Ort"] and cap.fields["Strasse"], cap.fields
    else:
        assert all(v == "" for v in cap.fields.values())


LAYOUTS = [("searchhit", L_searchhit, 55, "clean"), ("tsvrow", L_tsvrow, 55, "any"),
           ("csvrow", L_csvrow, 52, "any"), ("vcard", L_vcard, 55, "any"),
           ("mailcard", L_mailcard, 54, "any"), ("webform", L_webform, 55, "any"),
           ("imprint", L_imprint, 55, "any"), ("signature", L_signature, 55, "any"),
           ("letterwindow", L_letterwindow, 55, "any"), ("placecard", L_placecard, 52, "clean"),
           ("directory", L_directory, 52, "any"), ("chat", L_chat, 52, "clean"),
           ("profile", L_profile, 50, "any"), ("atoffice", L_atoffice, 54, "at")]
N_CHFL = 50


def load_rows():
    rows = []
    with open(DATA, encoding="utf-8") as fh:
        for i, line in enumerate(fh):
            if i % 3 != K:
                continue
            r = json.loads(line)
            r["i"] = i
            r["street"] = r["street"].strip().rstrip(",").strip()
            r["land"] = "A" if r["country"] == "AT" else "D"
            rows.append(r)
    return rows


def build():
    rng = random.Random(SEED)
    rows = load_rows()
    order = rows[:]
    rng.shuffle(order)
    caps = []
    used = {}
    pos = 0

    def take(kind):
        nonlocal pos
        for _ in range(len(order) * 3):
            r = order[pos % len(order)]
            pos += 1
            if kind == "clean" and not clean_street(r["street"]):
                continue
            if kind == "at" and r["land"] != "A":
                continue
            if kind != "at" and r["land"] == "A" and used.get(r["i"], 0) >= 2:
                continue
            used[r["i"]] = used.get(r["i"], 0) + 1
            return r
        raise RuntimeError("no row")
    for name, fn, n, kind in LAYOUTS:
        for _ in range(n):
            caps.append(fn(take(kind), rng))
    for j in range(N_CHFL):
        caps.append(L_chfl(swiss_org(rng, j), rng))
    for lay, t in nonaddr_texts(rows, rng):
        caps.append(Capture(lay, t, dict.fromkeys(KEYS, ""), address=False))
    # mix the order so that a layout is not one block
    rng.shuffle(caps)
    out = []
    for n, cap in enumerate(caps, 1):
        check(cap)
        out.append(json.dumps({"id": n, "layout": cap.layout, "address": cap.address,
                               "text": cap.text, "fields": {k: cap.fields[k] for k in KEYS}},
                              ensure_ascii=False))
    return "\n".join(out) + "\n"


def main():
    data = build()
    if "--check" in sys.argv:
        again = build()
        assert hashlib.sha256(data.encode()).digest() == hashlib.sha256(again.encode()).digest(), "not deterministic"
    with open(OUT, "w", encoding="utf-8", newline="") as fh:
        fh.write(data)
    ids = [json.loads(l)["id"] for l in data.splitlines()]
    assert ids == list(range(1, len(ids) + 1))
    from collections import Counter
    c = Counter(json.loads(l)["layout"] for l in data.splitlines())
    print("wrote %d captures to %s" % (len(ids), OUT))
    for k, v in sorted(c.items()):
        print("  %-13s %d" % (k, v))


if __name__ == "__main__":
    main()
