#!/usr/bin/python3
"""Author D: labelled captures of business addresses as users copy them.

Writes corpus.jsonl next to this script. Standard library only, fixed seed.
Usage: /usr/bin/python3 generate.py [--check]   (--check: run twice, compare bytes)
"""
import hashlib
import json
import os
import random
import re
import sys

SEED = 4000
K = 0
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get('KOLVARA_ORGANISATIONS', os.path.join(HERE, '../../../../../../shared/data/organisations.jsonl'))
FIELDS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1", "Ansprechpartner1",
          "Strasse", "plz", "Ort", "Land", "Telefon", "Fax", "Email", "Internet"]
NBSP = "\u00a0"

# ---------------------------------------------------------------- people
MALE = ["Thomas", "Michael", "Andreas", "Stefan", "Markus", "Christian", "Martin", "Peter", "Jürgen",
        "Frank", "Alexander", "Tobias", "Florian", "Matthias", "Lukas", "Jan", "Sebastian", "Wolfgang",
        "Klaus", "Bernd", "Georg", "Johannes", "Philipp", "Dominik", "Günther", "Franz", "Manfred"]
FEMALE = ["Sabine", "Claudia", "Andrea", "Petra", "Julia", "Anna", "Katharina", "Stefanie", "Nicole",
          "Birgit", "Susanne", "Monika", "Laura", "Lisa", "Sandra", "Barbara", "Christina", "Elisabeth",
          "Sophie", "Martina", "Karin", "Ursula", "Verena", "Theresa", "Jana", "Melanie"]
SURNAMES = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
            "Hoffmann", "Koch", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Braun", "Zimmermann",
            "Krüger", "Hartmann", "Lange", "Werner", "Gruber", "Huber", "Bauer", "Pichler", "Steiner",
            "Moser", "Mayer", "Hofer", "Leitner", "Berger", "Eder", "Fuchs", "Winkler", "Lehner",
            "Schwarz", "Brandstätter", "Kovač", "Yılmaz", "Nowak", "Haas", "Egger", "Aigner", "Sommer",
            "von Bergen", "Schmid-Hagen", "Krause", "Vogel", "Jäger", "Peters", "Lorenz", "Otto"]
TITLES_D = ["Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dipl.-Kffr.", "Dr.-Ing.", "Dr. med."]
TITLES_A = ["Mag.", "DI", "Ing.", "Dr.", "Mag. Dr.", "Dipl.-Ing.", "Mag.a"]
ROLES_M = ["Geschäftsführer", "Leiter Einkauf", "Vertriebsleiter", "Projektleiter", "Teamleiter IT",
           "Key Account Manager", "Referent Öffentlichkeitsarbeit", "Sachbearbeiter", "Prokurist",
           "Datenschutzbeauftragter", "Head of Sales"]
ROLES_F = ["Geschäftsführerin", "Leiterin Einkauf", "Vertriebsleiterin", "Projektleiterin",
           "Teamleiterin Buchhaltung", "Assistentin der Geschäftsführung", "Referentin Presse",
           "Sachbearbeiterin", "Prokuristin", "Datenschutzbeauftragte", "Office Managerin"]
DEPARTMENTS = ["Abteilung Einkauf", "Personalabteilung", "Buchhaltung", "Rechnungseingang",
               "Abteilung Datenschutz", "Poststelle", "Vertrieb Innendienst", "Zentrale Beschaffung",
               "Referat Z 3", "Abt. Facility Management"]


def make_person(rng, land, title_p=0.3):
    female = rng.random() < 0.5
    given = rng.choice(FEMALE if female else MALE)
    sur = rng.choice(SURNAMES)
    title = ""
    if rng.random() < title_p:
        title = rng.choice(TITLES_A if land == "A" else TITLES_D)
        if title == "Mag.a" and not female:
            title = "Mag."
        if title == "Dipl.-Kffr." and not female:
            title = "Dipl.-Kfm."
        if title == "Dipl.-Kfm." and female:
            title = "Dipl.-Kffr."
    return {"anrede": "Frau" if female else "Herr", "titel": title, "given": given, "sur": sur,
            "female": female, "role": rng.choice(ROLES_F if female else ROLES_M)}


def pname(p, title=True):
    s = p["given"] + " " + p["sur"]
    return (p["titel"] + " " + s) if (title and p["titel"]) else s


# ---------------------------------------------------------------- organisations
SWISS = [  # composed firms at real postcodes/towns
    ("Alpenblick Treuhand AG", "Bahnhofstrasse 45", "8001", "Zürich", "CH", "+41 44 211 45 67", "+41 44 211 45 68", "info@alpenblick-treuhand.ch"),
    ("Berner Messtechnik GmbH", "Laupenstrasse 18", "3008", "Bern", "CH", "+41 31 382 10 40", "", "kontakt@berner-messtechnik.ch"),
    ("Postlogistik Mittelland AG", "Schanzenstrasse 5", "3000", "Bern 9", "CH", "+41 31 338 77 00", "+41 31 338 77 01", "office@postlogistik-mittelland.ch"),
    ("Geoinfo Systeme AG", "Seftigenstraße 264", "3003", "Bern-Wabern", "CH", "+41 58 469 01 11", "", "Info@geoinfo-systeme.ch"),
    ("Zuger Handelskontor AG", "Baarerstrasse 12", "6300", "Zug", "CH", "+41 41 710 22 33", "+41 41 710 22 34", "mail@zuger-handelskontor.ch"),
    ("Basler Druckhaus GmbH", "Güterstrasse 120", "4053", "Basel", "CH", "+41 61 361 90 90", "", "auftrag@basler-druckhaus.ch"),
    ("St. Galler Textil AG", "Rorschacher Strasse 150", "9000", "St. Gallen", "CH", "+41 71 244 50 60", "+41 71 244 50 61", "info@sg-textil.ch"),
    ("Winterthurer Maschinenbau GmbH", "Zürcherstrasse 41", "8400", "Winterthur", "CH", "+41 52 212 33 44", "", "verkauf@wintimaschinen.ch"),
    ("Seeblick Hotelbetriebs AG", "Haldenstrasse 10", "6006", "Luzern", "CH", "+41 41 418 18 18", "", "reservation@seeblick-luzern.ch"),
    ("Rheintal Consulting Anstalt", "Äulestrasse 30", "9490", "Vaduz", "FL", "+423 232 11 22", "+423 232 11 23", "office@rheintal-consulting.li"),
    ("Schaaner Metallbau AG", "Landstrasse 88", "9494", "Schaan", "FL", "+423 237 45 00", "", "info@schaaner-metallbau.li"),
    ("Triesner Bau Anstalt", "Dorfstrasse 24", "9495", "Triesen", "FL", "+423 392 30 30", "+423 392 30 31", "bau@triesner-bau.li"),
]


def load_orgs():
    out = []
    with open(DATA, encoding="utf-8") as f:
        for i, line in enumerate(f):
            if i % 3 != K:
                continue
            r = json.loads(line)
            st = r["street"].strip()
            if not st or st.startswith("Postfach") or "," in st or not r["postcode"]:
                continue
            out.append({"company": r["company"].strip(), "street": st, "plz": r["postcode"].strip(),
                        "city": r["city"].strip(), "land": "D" if r["country"] == "DE" else "A",
                        "phone": r["phone"].strip(), "fax": r["fax"].strip(), "email": r["email"].strip(),
                        "web": r["web"].strip()})
    return out


def swiss_orgs():
    out = []
    for c, st, plz, city, land, ph, fx, em in SWISS:
        out.append({"company": c, "street": st, "plz": plz, "city": city, "land": land, "phone": ph,
                    "fax": fx, "email": em, "web": "www." + em.split("@")[1]})
    return out


# ---------------------------------------------------------------- formatting helpers
def split_phone(num):
    m = re.fullmatch(r"\+(\d{2,3}) (\d+) ([\d ]+)", num)
    if not m:
        return None
    return m.group(1), m.group(2), m.group(3).replace(" ", "")


def group2(s):
    return " ".join(s[i:i + 2] for i in range(0, len(s), 2))


def fmt_phone(rng, num, style=None):
    """Render a number the way people write it. Returns the printed string."""
    sp = split_phone(num)
    if not sp:
        return num
    cc, area, sub = sp
    if cc == "41" or cc == "423":
        styles = ["intl", "swiss_nat", "intl00"] if cc == "41" else ["intl", "intl00"]
        st = style if style in styles else rng.choice(styles)
        rest = area + sub if cc == "423" else None
        if cc == "423":
            body = group2(rest) if False else rest[:3] + " " + rest[3:5] + " " + rest[5:]
            return ("+423 " if st == "intl" else "00423 ") + body
        body = area + " " + sub[:3] + " " + sub[3:5] + " " + sub[5:]
        if st == "swiss_nat":
            return "0" + body
        return ("+41 " if st == "intl" else "0041 ") + body
    if cc not in ("49", "43"):
        return num
    ext = ""
    if len(sub) >= 6 and rng.random() < 0.3:
        cut = rng.choice([1, 2, 3]) if len(sub) > 7 else 1
        sub, ext = sub[:-cut], sub[-cut:]
    styles = ["intl", "intl0", "nat", "natpar", "natslash", "nathyph", "intl00", "din", "pairs"]
    st = style or rng.choice(styles)
    subs = sub if not ext else sub + "-" + ext
    if st == "intl":
        return "+%s %s %s" % (cc, area, subs)
    if st == "intl0":
        return "+%s (0)%s %s" % (cc, area, subs)
    if st == "intl00":
        return "00%s %s %s" % (cc, area, subs)
    if st == "nat":
        return "0%s %s" % (area, subs)
    if st == "natpar":
        return "(0%s) %s" % (area, subs)
    if st == "natslash":
        return "0%s/%s" % (area, subs)
    if st == "nathyph":
        return "0%s-%s" % (area, subs)
    if st == "din":
        return "+%s %s %s" % (cc, area, subs) if rng.random() < 0.5 else "0%s %s" % (area, subs)
    if st == "pairs":
        return "0%s / %s%s" % (area, group2(sub), ("-" + ext) if ext else "")
    return num


def fmt_web(rng, web, email=""):
    if not web:
        return ""
    w = web
    r = rng.random()
    if r < 0.35:
        w = re.sub(r"^https?://", "", w)
    if rng.random() < 0.5:
        w = w.rstrip("/") if w.count("/") <= 3 or w.endswith("/") and w.count("/") == 3 else w
    return w


def derive_web(rng, org):
    if org["web"]:
        return org["web"]
    if org["email"] and rng.random() < 0.3:
        dom = org["email"].split("@")[1]
        if not re.search(r"(gmx|gmail|aon\.at|chello|yahoo|web\.de|t-online)", dom):
            return "www." + dom
    return ""


def fmt_email(rng, em, cap_p=0.12):
    if em and rng.random() < cap_p and em[0].islower():
        return em[0].upper() + em[1:]
    return em


DOOR = ["/Top 4", "/2/15", "/V", "/3/Top 3.06.B", "/1/7", "/Stiege 2/Top 11", "/II", "/4"]


def maybe_door(rng, org, p=0.25):
    st = org["street"]
    if org["land"] == "A" and "/" not in st and re.search(r"\d$", st) and rng.random() < p:
        return st + rng.choice(DOOR)
    return st


def plz_city(rng, org, prefix_p=0.0):
    pre = ""
    if rng.random() < prefix_p:
        pre = {"D": ["D-", "D - ", "DE-", "D-"], "A": ["A-", "A - ", "AT-", "A-"],
               "CH": ["CH-", "CH - "], "FL": ["FL-", "FL - "]}[org["land"]]
        pre = rng.choice(pre)
    return pre + org["plz"] + " " + org["city"]


COUNTRY_WORD = {"D": ["Deutschland", "Germany", "DEUTSCHLAND"], "A": ["Österreich", "Austria", "ÖSTERREICH"],
                "CH": ["Schweiz", "Switzerland", "SCHWEIZ"], "FL": ["Liechtenstein", "LIECHTENSTEIN"]}


def country_word(rng, land):
    return rng.choice(COUNTRY_WORD[land])


def split_street(st):
    m = re.fullmatch(r"([^\d]*[^\d\s])\s+(\d+\s?[a-zA-Z]?(?:\s?[-–]\s?\d+[a-zA-Z]?)?(?:/[\w.]+)*)", st)
    if not m:
        return None
    return m.group(1), m.group(2)


def lab(rng, kind):
    tbl = {
        "tel": ["Tel.", "Tel.:", "Telefon:", "Telefon", "Tel:", "Fon:", "T", "T:", "Phone:", "Tel"],
        "fax": ["Fax", "Fax:", "Telefax:", "F", "F:", "Fax.:", "Telefax"],
        "mail": ["E-Mail:", "E-Mail", "Mail:", "E:", "eMail:", "Email:", "✉"],
        "web": ["Web:", "Internet:", "www:", "Website:", "W:", "Homepage:"],
    }
    return rng.choice(tbl[kind])


def join_label(rng, label, value, nl_p=0.15):
    """label/value on one line, after a tab, or on the next line."""
    r = rng.random()
    if r < nl_p:
        return label.rstrip(":") + ("\n" if rng.random() < 0.7 else ":\n") + value
    if r < nl_p + 0.12:
        return label + "\t" + value
    if rng.random() < 0.12:
        return label + NBSP + value
    return label + " " + value


def empty_fields():
    return {k: "" for k in FIELDS}


def truth(org, company=True, person=None, anrede=False, title=True, street=None, tel="", fax="",
          email="", web="", bez2="", plz=True, ort=True):
    f = empty_fields()
    if company:
        f["Firmenbez1"] = org["company"]
    f["FirmenBez2"] = bez2
    if person:
        f["Anrede_AP1"] = person["anrede"] if anrede else ""
        f["Titel_AP1"] = person["titel"] if title else ""
        f["Ansprechpartner1"] = person["given"] + " " + person["sur"]
    f["Strasse"] = org["street"] if street is None else street
    if plz:
        f["plz"] = org["plz"]
    if ort:
        f["Ort"] = org["city"]
    f["Land"] = org["land"]
    f["Telefon"] = tel
    f["Fax"] = fax
    f["Email"] = email
    f["Internet"] = web
    return f


def crlf(text):
    return text.replace("\r\n", "\n").replace("\n", "\r\n")


def phones(rng, org, style=None, fax_ok=True):
    t = fmt_phone(rng, org["phone"], style) if org["phone"] else ""
    fx = fmt_phone(rng, org["fax"], style) if (org["fax"] and fax_ok) else ""
    return t, fx


def mobile(rng, land):
    if land == "A":
        return "+43 664 " + str(rng.randint(1000000, 9999999))
    if land in ("CH", "FL"):
        return "+41 79 %03d %02d %02d" % (rng.randint(100, 999), rng.randint(10, 99), rng.randint(10, 99))
    return "+49 1%d %s" % (rng.choice([51, 52, 60, 70, 71, 72, 76]), rng.randint(1000000, 99999999))


def short_domain(org):
    if org["email"]:
        return org["email"].split("@")[1]
    return re.sub(r"^https?://(www\.)?", "", org["web"]).split("/")[0] or "example.de"


CATEGORIES = [("schule", "Schule"), ("universität", "Universität"), ("partei", "Politische Partei"),
              ("bundesamt", "Bundesbehörde"), ("ministerium", "Ministerium"), ("kirche", "Kirche"),
              ("sparkasse", "Bank"), ("bank", "Bank"), ("versicherung", "Versicherung"),
              ("kammer", "Berufsverband"), ("gericht", "Gericht"), ("polizei", "Polizei"),
              ("magistrat", "Städtische Behörde"), ("bezirkshauptmannschaft", "Behörde"),
              ("verein", "Verein"), ("stadtwerke", "Energieversorger"), ("klinik", "Krankenhaus"),
              ("verlag", "Verlag"), ("hotel", "Hotel")]
GENERIC_CATS = ["Unternehmensberatung", "Softwareunternehmen", "Sanitärinstallation", "Großhändler",
                "Dienstleistungsunternehmen", "Onlinehändler", "Logistikunternehmen", "Hersteller",
                "Elektroinstallation", "Steuerberatung", "Werbeagentur", "Immobilienverwaltung"]


def category(rng, org):
    low = org["company"].lower()
    for k, v in CATEGORIES:
        if k in low:
            return v
    return rng.choice(GENERIC_CATS)


def hours(rng):
    return rng.choice(["Mo–Fr 08:00–17:00", "Mo-Do 7:30 - 16:00 Uhr, Fr 7:30 - 12:00 Uhr",
                       "Montag bis Freitag 9–18 Uhr", "Mo, Di, Do 8–12 und 13–16 Uhr\nMi, Fr 8–12 Uhr",
                       "Mo.–Fr.: 8.00–16.30 Uhr\nSa.: nach Vereinbarung"])


# ---------------------------------------------------------------- layouts (address)
def L_searchhit(rng, org):
    st = maybe_door(rng, org, 0.15)
    tel, fax = phones(rng, org, fax_ok=rng.random() < 0.3)
    em = fmt_email(rng, org["email"]) if rng.random() < 0.6 else ""
    web = fmt_web(rng, org["web"])
    dom = short_domain(org)
    date = rng.choice(["12.03.2024", "vor 3 Tagen", "04.11.2023", "27.06.2024", ""])
    url = rng.choice(["https://www.%s › impressum" % dom, "https://%s › kontakt" % dom, "%s › ueber-uns" % dom,
                      "https://www.%s" % dom])
    title = org["company"] + rng.choice([" – Kontakt", " | Impressum", " - Startseite", ": Anfahrt & Kontakt"])
    if len(title) > 60 and rng.random() < 0.7:
        title = title[:57].rstrip() + " ..."
    v = rng.randrange(5)
    used_tel, used_fax, used_em, used_web = "", "", "", ""
    if v == 0:
        s = "%s, %s, %s %s." % (org["company"], st, org["plz"], org["city"])
        if tel:
            s += " Tel. %s." % tel
            used_tel = tel
        if fax:
            s += " Fax %s." % fax
            used_fax = fax
        if em:
            s += " E-Mail: %s" % em
            used_em = em
        snippet = (date + " — " if date else "") + s
    elif v == 1:
        s = "Sie erreichen die %s in der %s in %s %s" % (org["company"], st, org["plz"], org["city"])
        if tel:
            s += " telefonisch unter %s" % tel
            used_tel = tel
        s += rng.choice([". Unsere Öffnungszeiten finden Sie ...", " oder per E-Mail. Wir freuen uns auf ...", "."])
        snippet = s
    elif v == 2:
        s = "%s in %s ✓ %s, %s %s ✓ Telefonnummer ✓ Öffnungszeiten ➤ Jetzt anrufen!" % (
            org["company"], org["city"], st, org["plz"], org["city"])
        if tel and rng.random() < 0.5:
            s = s.replace("✓ Telefonnummer", "✓ Tel. " + tel)
            used_tel = tel
        snippet = s
    elif v == 3:
        s = "Anschrift: %s · %s %s · " % (st, org["plz"], org["city"])
        if tel:
            s += "Tel.: %s · " % tel
            used_tel = tel
        if em:
            s += "E-Mail: %s · " % em
            used_em = em
        s += "Verantwortlich für den Inhalt: %s ..." % org["company"]
        snippet = s
    else:
        s = "Die %s hat ihren Sitz in der %s, %s %s, und ist " % (org["company"], st, org["plz"], org["city"])
        s += rng.choice(["werktags von 8 bis 16 Uhr erreichbar", "unter %s zu erreichen" % (tel or em or "der Zentrale")])
        if tel and "unter " + tel in s:
            used_tel = tel
        elif em and "unter " + em in s:
            used_em = em
        used_web = web or ("www." + dom)
        s += ". Weitere Informationen unter %s." % used_web
        snippet = s
    lines = []
    if rng.random() < 0.8:
        lines += [title, url]
        if not used_web:  # the breadcrumb shows the firm's site
            used_web = url.split(" ›")[0]
    lines.append(snippet)
    if rng.random() < 0.3:
        lines += ["", rng.choice(["Ähnliche Fragen", "Weitere Ergebnisse von %s »" % dom, "Bilder zu %s" % org["city"]])]
    text = "\n".join(lines)
    return text, truth(org, street=st, tel=used_tel, fax=used_fax, email=used_em, web=used_web)


def L_mapscard(rng, org):
    tel = fmt_phone(rng, org["phone"], rng.choice(["nat", "nat", "intl", "din"])) if org["phone"] else ""
    web = fmt_web(rng, org["web"]) if rng.random() < 0.6 else ""
    rating = "%d,%d" % (rng.randint(2, 4), rng.randint(0, 9)) if rng.random() < 0.85 else "5,0"
    n = rng.randint(1, 2400)
    cat = category(rng, org)
    lines = []
    if rng.random() < 0.2:
        lines.append(rng.choice(["Übersicht\tRezensionen\tInfo", "Übersicht  Rezensionen  Fotos  Info"]))
    lines.append(org["company"])
    r = rng.random()
    if r < 0.4:
        lines += [rating, "★★★★☆", "(%d)" % n]
    elif r < 0.75:
        lines.append("%s ★★★★★ (%d)" % (rating, n))
    else:
        lines.append("%s(%s)" % (rating, "{:,}".format(n).replace(",", ".")))
    lines.append(cat + rng.choice(["", " · ♿", " in %s" % org["city"]]))
    if rng.random() < 0.4:
        lines += ["", "Route", "Speichern", "In der Nähe", "An Smartphone senden", "Teilen"]
    lines.append("")
    addr = "%s, %s %s" % (org["street"], org["plz"], org["city"])
    if org["land"] != "D" and rng.random() < 0.6:
        addr += ", " + COUNTRY_WORD[org["land"]][0]
    pre = rng.choice(["", "", "📍 ", "Adresse: ", "📍" + NBSP])
    lines.append(pre + addr)
    if rng.random() < 0.6:
        lines.append(rng.choice(["Geöffnet ⋅ Schließt um 17:00", "Geschlossen ⋅ Öffnet um 08:00 Mo",
                                 "Öffnungszeiten: Geöffnet ⋅ Schließt um 16:30", "Öffnet bald ⋅ 09:00"]))
    if web:
        lines.append(("🌐 " if rng.random() < 0.4 else "Website: ") + web)
    if tel:
        lines.append(rng.choice(["📞 ", "Telefon: ", "", "☎" + NBSP]) + tel)
    if rng.random() < 0.3:
        lines.append(rng.choice(["Plus Code: 9F4M+2X %s" % org["city"], "Inhaber dieses Unternehmens?", "Änderungen vorschlagen"]))
    if rng.random() < 0.3:
        lines += ["", "Rezensionen", "„Sehr freundliche Beratung, gerne wieder.“"]
    return "\n".join(lines), truth(org, tel=tel, web=web)


def L_directory(rng, org):
    tel, fax = phones(rng, org, rng.choice(["nat", "natslash", "natpar", "pairs", None]), fax_ok=rng.random() < 0.4)
    em = fmt_email(rng, org["email"]) if rng.random() < 0.5 else ""
    web = fmt_web(rng, derive_web(rng, org)) if rng.random() < 0.6 else ""
    branch = category(rng, org)
    if rng.random() < 0.4:
        branch += ", " + rng.choice(GENERIC_CATS)
    lines = []
    if rng.random() < 0.3:
        lines += ["%d Treffer für „%s“ in %s" % (rng.randint(12, 480), branch.split(",")[0], org["city"]),
                  "Sortieren nach: Relevanz", ""]
    head = org["company"]
    if rng.random() < 0.5:
        head = "%d. %s" % (rng.randint(1, 40), head)
    if rng.random() < 0.35:
        lines.append(branch)
        lines.append(head)
    else:
        lines.append(head)
        lines.append(branch)
    if rng.random() < 0.6:
        lines.append(rng.choice(["★★★★☆ 4,2 (17 Bewertungen)", "(3)", "4.7 / 5 · 58 Bewertungen", "Noch keine Bewertungen"]))
    st = maybe_door(rng, org, 0.3)
    r = rng.random()
    if r < 0.4:
        lines.append("%s, %s" % (st, plz_city(rng, org)))
    elif r < 0.7:
        lines += [st, plz_city(rng, org)]
    else:
        lines.append("%s · %s %s" % (st, org["plz"], org["city"]) + rng.choice(["", " · 1,2 km", " (Zentrum)"]))
    if rng.random() < 0.5:
        lines.append(rng.choice(["Jetzt geöffnet", "Geschlossen – öffnet morgen um 8:00 Uhr", "Öffnungszeiten: " + hours(rng)]))
    if tel:
        lines.append(rng.choice(["", "Tel. ", "☎ ", "Telefon: "]) + tel)
    if fax:
        lines.append(rng.choice(["Fax ", "Fax: ", "Telefax "]) + fax)
    if em:
        lines.append(rng.choice(["E-Mail: ", "✉ ", ""]) + em)
    if web:
        lines.append(web)
    lines.append(rng.choice(["Route planen", "Anrufen\tRoute planen\tWebseite", "Route planen  |  E-Mail senden  |  Merken",
                             "Details ansehen"]))
    person = None
    if rng.random() < 0.1:
        person = make_person(rng, org["land"])
        lines.insert(-1, "Inhaber: " + pname(person))
    return "\n".join(lines), truth(org, person=person, street=st, tel=tel, fax=fax, email=em, web=web)


LEGAL = re.compile(r"(GmbH|AG\b|SE\b|KG\b|OG\b|eG\b|e\.\s?V\.|m\.b\.H|UG\b|mbH|Ltd|S\.A\.|B\.V\.)")


def reg_lines(rng, org, person):
    out = []
    if not LEGAL.search(org["company"]):
        if rng.random() < 0.5:
            out.append(rng.choice(["Aufsichtsbehörde: " + ("Bundesministerium für Inneres" if org["land"] == "A" else "Ministerium des Innern"),
                                   "Die %s ist eine Körperschaft des öffentlichen Rechts." % org["company"],
                                   "Datenschutzbeauftragte/r: siehe Datenschutzerklärung"]))
        return out
    if org["land"] == "A":
        if rng.random() < 0.6:
            out.append("Firmenbuchnummer: FN %d%s" % (rng.randint(10000, 599999), rng.choice("abcdfgkmpstvwxyz")))
            out.append("Firmenbuchgericht: " + rng.choice(["Handelsgericht Wien", "Landesgericht Linz", "Landesgericht Graz", "Landesgericht Innsbruck"]))
        out.append("UID-Nr.: ATU%08d" % rng.randint(10000000, 99999999))
        if rng.random() < 0.4:
            out.append("Behörde gem. ECG: Magistrat der Stadt Wien")
    else:
        if rng.random() < 0.6:
            out.append("Registergericht: Amtsgericht " + rng.choice(["Charlottenburg", "München", "Hamburg", "Köln", "Frankfurt am Main", "Stuttgart"]))
            out.append("Registernummer: HRB %d" % rng.randint(1000, 250000) + rng.choice(["", " B"]))
        out.append(rng.choice(["USt-IdNr.: ", "Umsatzsteuer-Identifikationsnummer gemäß § 27 a UStG:\n", "USt.-ID: "]) + "DE%09d" % rng.randint(100000000, 999999999))
    if rng.random() < 0.35:
        cc = "AT" if org["land"] == "A" else "DE"
        n = 18 if cc == "AT" else 20
        iban = cc + "".join(str(rng.randint(0, 9)) for _ in range(n))
        iban = " ".join(iban[i:i + 4] for i in range(0, len(iban), 4))
        out.append("Bankverbindung: %s\nIBAN: %s\nBIC: %s" % (rng.choice(["Raiffeisenbank", "Erste Bank", "Volksbank"] if cc == "AT" else ["Sparkasse", "Volksbank", "Commerzbank"]),
                                                            iban, rng.choice(["RZOOAT2L", "GIBAATWWXXX"] if cc == "AT" else ["GENODEF1S02", "COBADEFFXXX"])))
    return out


def L_imprint(rng, org):
    tel, fax = phones(rng, org, rng.choice(["intl", "intl0", "nat", "natslash", None]))
    em = fmt_email(rng, org["email"], 0.15)
    web = fmt_web(rng, org["web"]) if rng.random() < 0.3 else ""
    person = make_person(rng, org["land"], 0.4) if rng.random() < 0.4 else None
    st = maybe_door(rng, org, 0.2)
    lines = []
    if rng.random() < 0.3:
        lines += [rng.choice(["Startseite > Impressum", "Home  /  Impressum", "Sie sind hier: Impressum"]), ""]
    if org["land"] == "A":
        heads = [["Impressum"], ["Impressum", "Informationspflicht laut § 5 E-Commerce Gesetz, § 14 Unternehmensgesetzbuch bzw. § 63 Gewerbeordnung und Offenlegungspflicht laut § 25 Mediengesetz"],
                 ["Offenlegung gemäß § 25 MedienG"], ["Impressum", "Medieninhaber und Herausgeber:"]]
    else:
        heads = [["Impressum"], ["Impressum", "Angaben gemäß § 5 TMG"], ["Angaben gemäß § 5 DDG"],
                 ["Impressum", "Anbieter:"], ["Impressum", "Diensteanbieter"]]
    lines += rng.choice(heads)
    if rng.random() < 0.3:
        lines.append("")
    name_label = rng.choice(["", "", "", "Institution: ", "Organisation: ", "Firma: "]) if rng.random() < 0.25 else ""
    lines.append(name_label + org["company"])
    lines.append(st)
    lines.append(plz_city(rng, org, 0.1))
    if rng.random() < 0.3:
        lines.append(country_word(rng, org["land"]))
    if person:
        lines.append("")
        if LEGAL.search(org["company"]):
            lbl = rng.choice(["Vertreten durch:", "Vertreten durch die Geschäftsführerin:" if person["female"] else "Vertreten durch den Geschäftsführer:",
                              "Geschäftsführung:", "Vertretungsberechtigt:"])
        else:
            lbl = rng.choice(["Vertreten durch:", "Leitung:", "Verantwortlich für den Inhalt:", "Vertretungsberechtigt:"])
        if rng.random() < 0.5:
            lines += [lbl, pname(person)]
        else:
            lines.append(lbl + " " + pname(person))
    lines.append("")
    if rng.random() < 0.6:
        lines.append("Kontakt")
    used_tel = used_fax = used_em = ""
    if tel:
        lines.append(join_label(rng, rng.choice(["Telefon:", "Tel.:", "Telefon", "Tel"]), tel, 0.1))
        used_tel = tel
    if fax:
        lines.append(join_label(rng, rng.choice(["Telefax:", "Fax:", "Fax"]), fax, 0.25))
        used_fax = fax
    if em:
        lines.append(join_label(rng, rng.choice(["E-Mail:", "E-Mail", "Mail:"]), em, 0.1))
        used_em = em
    if web:
        lines.append("Internet: " + web)
    lines.append("")
    regs = reg_lines(rng, org, person)
    if rng.random() < 0.6:
        lines.append(rng.choice(["Registereintrag", "Handelsregister", "Unternehmensdaten"]) if org["land"] == "D" else "Unternehmensdaten")
    lines += regs
    if rng.random() < 0.5:
        lines += ["", rng.choice(["EU-Streitschlichtung", "Haftung für Inhalte", "Verbraucherstreitbeilegung/Universalschlichtungsstelle"]),
                  rng.choice(["Die Europäische Kommission stellt eine Plattform zur Online-Streitbeilegung (OS) bereit.",
                              "Als Diensteanbieter sind wir gemäß § 7 Abs. 1 TMG für eigene Inhalte auf diesen Seiten nach den allgemeinen Gesetzen verantwortlich.",
                              "Wir sind nicht bereit oder verpflichtet, an Streitbeilegungsverfahren vor einer Verbraucherschlichtungsstelle teilzunehmen."])]
    text = "\n".join(lines)
    if rng.random() < 0.3:
        text = crlf(text)
    return text, truth(org, person=person, street=st, tel=used_tel, fax=used_fax, email=used_em, web=web)


COOKIE = ["Wir verwenden Cookies, um Ihnen ein optimales Nutzererlebnis zu bieten.\nAlle akzeptieren   Einstellungen",
          "Diese Website nutzt Cookies. Einige sind essenziell, andere helfen uns, die Seite zu verbessern.\nNur notwendige\tAlle akzeptieren",
          "🍪 Cookie-Einstellungen\nAkzeptieren  Ablehnen  Mehr erfahren"]
NAV = ["Startseite\nÜber uns\nLeistungen\nKarriere\nKontakt", "Home | Produkte | Service | Kontakt",
       "Menü\nSuche\nKontakt & Anfahrt", "Aktuelles  Projekte  Team  Kontakt"]


def L_contactpage(rng, org):
    tel, fax = phones(rng, org, rng.choice(["nat", "natslash", "intl", "intl0", None]), fax_ok=rng.random() < 0.6)
    em = fmt_email(rng, org["email"], 0.2)
    web = ""
    person = make_person(rng, org["land"]) if rng.random() < 0.28 else None
    st = maybe_door(rng, org, 0.2)
    lines = []
    cookie_top = rng.random() < 0.25
    if cookie_top:
        lines += [rng.choice(COOKIE), ""]
    if rng.random() < 0.4:
        lines += [rng.choice(NAV), ""]
    lines.append(rng.choice(["Kontakt & Anfahrt", "Kontakt", "So erreichen Sie uns", "Kontaktieren Sie uns", "Ihr Weg zu uns"]))
    if rng.random() < 0.3:
        lines.append(rng.choice(["Wir freuen uns auf Ihre Nachricht!", "Sie haben Fragen? Rufen Sie uns an oder schreiben Sie uns."]))
    lines.append("")
    icons = rng.random() < 0.35
    lines.append(org["company"])
    if icons:
        lines.append("📍 %s, %s" % (st, plz_city(rng, org)))
    else:
        lines += [st, plz_city(rng, org, 0.1)]
    lines.append("")
    if tel:
        lines.append(("📞 " + tel) if icons else join_label(rng, rng.choice(["Telefon:", "Tel.", "Telefon", "T"]), tel, 0.3))
    if fax:
        lines.append(("📠 " + fax) if icons else join_label(rng, rng.choice(["Fax:", "Telefax", "Fax", "F"]), fax, 0.45))
    if em:
        lines.append(("✉️ " + em) if icons else join_label(rng, rng.choice(["E-Mail:", "E-Mail", "Mail"]), em, 0.3))
    if rng.random() < 0.4:
        lines += ["", "Öffnungszeiten", hours(rng)]
    if person:
        lines += ["", rng.choice(["Ihr Ansprechpartner", "Ihre Ansprechpartnerin" if person["female"] else "Ihr Ansprechpartner", "Ansprechpartner:"]),
                  person["anrede"] + " " + pname(person), person["role"]]
    if rng.random() < 0.5:
        lines += ["", "Kontaktformular", "Name*", "E-Mail-Adresse*", "Telefon", "Ihre Nachricht*",
                  "Ich habe die Datenschutzerklärung zur Kenntnis genommen.", rng.choice(["Absenden", "Nachricht senden"])]
    if rng.random() < 0.45:
        lines += ["", rng.choice(["Anfahrt", "Karte"]), rng.choice(["Route planen", "Kartendaten © 2024 GeoBasis-DE/BKG", "Zum Aktivieren der Karte bitte klicken.\nKarte laden", "Größere Karte ansehen"])]
    if not cookie_top and rng.random() < 0.2:
        lines += ["", rng.choice(COOKIE)]
    return "\n".join(lines), truth(org, person=person, anrede=True, street=st, tel=tel, fax=fax, email=em, web=web)


def L_profile(rng, org):
    web = fmt_web(rng, derive_web(rng, org))
    tel = fmt_phone(rng, org["phone"], rng.choice(["intl", "nat"])) if org["phone"] else ""
    lines = []
    person = None
    if rng.random() < 0.8:
        person = make_person(rng, org["land"], 0.25)
        top = pname(person)
        if rng.random() < 0.4:
            top += rng.choice([" · 2.", " · 3.+", " (Sie/Er)" if not person["female"] else " (Sie/Ihr)", " 🔵"])
        lines.append(top)
        lines.append(person["role"] + rng.choice([" bei ", " @ ", " | "]) + org["company"])
        if rng.random() < 0.5:
            lines.append(org["city"] + ", " + COUNTRY_WORD[org["land"]][0] + " · Kontaktinfo")
        lines.append(rng.choice(["500+ Kontakte", "312 Kontakte", "1.024 Follower · 500+ Kontakte", "87 Kontakte"]))
        if rng.random() < 0.5:
            lines.append(rng.choice(["Vernetzen\tNachricht\tMehr", "Nachricht  Folgen  Mehr"]))
        lines += ["", "Kontaktinfo"]
        if rng.random() < 0.6:
            lines += ["Unternehmen", org["company"]]
        else:
            lines += ["Berufserfahrung", person["role"], org["company"] + " · Vollzeit", rng.choice(["Jan. 2019–Heute · 5 J. 3 Mon.", "seit 2021"])]
        st = org["street"]
        lines += ["Adresse", st, "%s %s" % (org["plz"], org["city"])]
        if tel:
            lines += ["Telefon", tel + rng.choice([" (Arbeit)", " (geschäftlich)", ""])]
        em = ""
        if rng.random() < 0.5:
            dom = short_domain(org)
            em = "%s.%s@%s" % (person["given"].lower().translate(UML), person["sur"].lower().replace(" ", "").translate(UML), dom)
            lines += ["E-Mail", em]
        if web:
            lines += ["Website", web + rng.choice([" (Unternehmen)", ""])]
        return "\n".join(lines), truth(org, person=person, tel=tel, email=em, web=web)
    lines.append(org["company"])
    lines.append("%s · %s, %s · %s Follower" % (category(rng, org), org["city"], COUNTRY_WORD[org["land"]][0], "{:,}".format(rng.randint(40, 90000)).replace(",", ".")))
    lines.append(rng.choice(["11–50 Beschäftigte", "201–500 Beschäftigte", "1.001–5.000 Beschäftigte"]))
    lines += ["", "Übersicht", rng.choice(["Wir gestalten die Zukunft – gemeinsam mit unseren Kunden.", "Ihr Partner in der Region seit 1985."])]
    if web:
        lines += ["Website", web]
    if tel:
        lines += ["Telefon", tel]
    lines += ["Hauptsitz", "%s, %s %s" % (org["street"], org["plz"], org["city"])]
    if rng.random() < 0.5:
        lines += ["Gegründet", str(rng.randint(1950, 2020))]
    return "\n".join(lines), truth(org, tel=tel, web=web)


UML = str.maketrans({"ä": "ae", "ö": "oe", "ü": "ue", "ß": "ss", "č": "c", "ı": "i"})


def L_signature(rng, org):
    person = make_person(rng, org["land"], 0.3) if rng.random() < 0.92 else None
    tel, fax = phones(rng, org, rng.choice(["intl", "intl0", "nat", "din", None]), fax_ok=rng.random() < 0.55)
    mob = mobile(rng, org["land"]) if (person and rng.random() < 0.4) else ""
    web = fmt_web(rng, derive_web(rng, org))
    dom = short_domain(org)
    if person and rng.random() < 0.5:
        em = "%s.%s@%s" % (person["given"][0].lower() if rng.random() < 0.4 else person["given"].lower().translate(UML),
                           person["sur"].lower().replace(" ", "-").translate(UML), dom)
        if rng.random() < 0.15:
            em = em[0].upper() + em[1:]
    else:
        em = fmt_email(rng, org["email"], 0.15)
    lines = []
    if rng.random() < 0.35:
        lines += [rng.choice(["Hi,", "Hallo zusammen,", "Hallo,", "Guten Tag,"]), "",
                  rng.choice(["anbei wie besprochen die Unterlagen.", "vielen Dank für Ihre Rückmeldung.", "kurze Info: Die Lieferung geht morgen raus."]), ""]
    lines.append(rng.choice(["Mit freundlichen Grüßen", "Viele Grüße", "Beste Grüße", "Freundliche Grüße aus " + org["city"], "MfG", "Liebe Grüße", "Kind regards"]))
    bez2 = ""
    if person:
        pre = rng.choice(["", "", "", "i. A. ", "i.A. ", "i. V. "])
        lines.append(pre + pname(person))
        if rng.random() < 0.7:
            lines.append(person["role"])
    lines.append("")
    if rng.random() < 0.1:
        lines[-1] = "-- "
    lines.append(org["company"])
    if rng.random() < 0.12:
        bez2 = rng.choice(DEPARTMENTS)
        lines.append(bez2)
    st = maybe_door(rng, org, 0.25)
    one = rng.random() < 0.3
    if one:
        sep = rng.choice([" | ", " · ", ", ", " • "])
        lines.append(st + sep + plz_city(rng, org, 0.15))
    else:
        lines += [st, plz_city(rng, org, 0.15)]
    if org["land"] != "D" and rng.random() < 0.5:
        lines.append(country_word(rng, org["land"]))
    tl, fl, ml = rng.choice([("T", "F", "M"), ("Tel.", "Fax", "Mobil"), ("Tel:", "Fax:", "Mobil:"), ("Telefon", "Telefax", "Mobil"),
                             ("fon", "fax", "mobil"), ("P:", "F:", "M:"), ("☎", "📠", "📱")])
    pieces = []
    if tel:
        pieces.append(tl + " " + tel)
    if fax:
        pieces.append(fl + " " + fax)
    if mob:
        pieces.append(ml + " " + mob)
    if pieces:
        if rng.random() < 0.35:
            lines.append(rng.choice([" | ", "  ", " · "]).join(pieces))
        else:
            lines += pieces
    if em:
        lines.append(rng.choice(["", "E-Mail: ", "E ", "Mail: "]) + em)
    if web:
        lines.append(rng.choice(["", "Web: ", "W ", "www: "]) + web)
    if rng.random() < 0.4 and LEGAL.search(org["company"]):
        gf = make_person(rng, org["land"], 0.3)
        lines += ["", "Sitz der Gesellschaft: %s · Geschäftsführer: %s" % (org["city"], pname(gf))]
    if rng.random() < 0.3:
        lines += ["", rng.choice(["Diese E-Mail kann vertrauliche Informationen enthalten. Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte sofort den Absender.",
                                  "🌱 Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.",
                                  "Besuchen Sie uns auf der Messe – Halle 4, Stand B12!"])]
    telv = tel or mob
    return "\n".join(lines), truth(org, person=person, street=st, tel=telv, fax=fax, email=em, web=web, bez2=bez2)


def L_outlookcard(rng, org):
    person = make_person(rng, org["land"], 0.3) if rng.random() < 0.7 else None
    tel, fax = phones(rng, org, rng.choice(["intl", "nat", "natpar", None]), fax_ok=rng.random() < 0.6)
    mob = mobile(rng, org["land"]) if (person and rng.random() < 0.35) else ""
    em = fmt_email(rng, org["email"], 0.2)
    web = fmt_web(rng, derive_web(rng, org))
    st = maybe_door(rng, org, 0.2)
    cw = country_word(rng, org["land"])
    style = rng.randrange(3)
    lines = []
    if style == 0:  # desktop mail program, label<TAB>value
        sep = rng.choice(["\t", ":\t", ": "])
        if person:
            lines.append("Vollständiger Name" + sep + pname(person))
        lines.append("Firma" + sep + org["company"])
        if person and rng.random() < 0.6:
            lines.append("Position" + sep + person["role"])
        if person:
            lines.append("Anzeigen als" + sep + pname(person, False) + " (" + (em or "") + ")")
        lines.append("Geschäftlich" + sep + st)
        lines.append(("\t" if "\t" in sep else "  ") + plz_city(rng, org))
        if rng.random() < 0.6:
            lines.append(("\t" if "\t" in sep else "  ") + cw)
        if tel:
            lines.append("Telefon geschäftlich" + sep + tel)
        if fax:
            lines.append("Fax geschäftlich" + sep + fax)
        if mob:
            lines.append("Mobiltelefon" + sep + mob)
        if em:
            lines.append("E-Mail" + sep + em)
        if web:
            lines.append("Webseite" + sep + web)
        text = crlf("\n".join(lines)) if rng.random() < 0.6 else "\n".join(lines)
    elif style == 1:  # address book, label: value with "Dienstlich"
        if person:
            lines.append("Anzeigename: " + pname(person, False))
            lines.append("Vorname: " + person["given"])
            lines.append("Nachname: " + person["sur"])
            if person["titel"]:
                lines.append("Titel: " + person["titel"])
        lines.append("Organisation: " + org["company"])
        if em:
            lines.append(rng.choice(["E-Mail: ", "Primäre E-Mail: "]) + em)
        lines += ["", "Dienstlich:", "Adresse: " + st, "PLZ: " + org["plz"] if rng.random() < 0.5 else "",
                  "Ort: " + org["city"], "Land: " + cw]
        lines = [l for l in lines if l != ""] if rng.random() < 0.5 else [l for l in lines if l != "" or True]
        lines = [l for l in lines if l is not None]
        if not any(l.startswith("PLZ") for l in lines):
            lines[lines.index("Ort: " + org["city"])] = "PLZ / Ort: " + org["plz"] + " " + org["city"]
        if tel:
            lines.append(rng.choice(["Dienstlich: ", "Telefon (dienstlich): ", "Arbeit: "]) + tel)
        if fax:
            lines.append("Fax: " + fax)
        if mob:
            lines.append("Mobil: " + mob)
        if web:
            lines.append("Webseite: " + web)
        text = "\n".join(lines)
    else:  # contacts app: value under label
        if person:
            lines.append(pname(person))
            if rng.random() < 0.5:
                lines.append(person["role"])
        lines.append(org["company"])
        lines.append("")
        if tel:
            lines += [rng.choice(["Arbeit", "geschäftlich", "Telefon"]), tel]
        if mob:
            lines += ["mobil", mob]
        if fax:
            lines += [rng.choice(["Fax (Arbeit)", "Fax geschäftlich", "Fax"]), fax]
        if em:
            lines += [rng.choice(["Arbeit", "E-Mail", "Büro"]), em]
        lines += [rng.choice(["Arbeit", "Geschäftlich", "Adresse (Arbeit)"]), st, plz_city(rng, org)]
        if rng.random() < 0.6:
            lines.append(cw)
        if web:
            lines += ["Homepage", web]
        if rng.random() < 0.3:
            lines += ["Notiz", rng.choice(["Messe 2023 kennengelernt", "Rückruf erbeten", "Kunde seit 2017"])]
        text = "\n".join(lines)
    return text, truth(org, person=person, street=st, tel=tel or mob, fax=fax, email=em, web=web)


def vesc(s):
    return s.replace("\\", "\\\\").replace(",", "\\,").replace(";", "\\;")


def vfold(line):
    b = line.encode("utf-8")
    if len(b) <= 75:
        return line
    out, cur = [], ""
    for ch in line:
        lim = 75 if not out else 74
        if len((cur + ch).encode("utf-8")) > lim:
            out.append(cur)
            cur = ch
        else:
            cur += ch
    out.append(cur)
    return "\r\n ".join(out)


def L_vcard(rng, org):
    ver = rng.choice(["2.1", "3.0", "3.0", "4.0"])
    person = make_person(rng, org["land"], 0.3) if rng.random() < 0.7 else None
    tel, fax = phones(rng, org, rng.choice(["intl", "intl", "nat"]), fax_ok=rng.random() < 0.6)
    if ver == "4.0" and tel and rng.random() < 0.5:
        tel = "tel:" + tel.replace(" ", "-")
    em = fmt_email(rng, org["email"], 0.1)
    web = fmt_web(rng, derive_web(rng, org))
    st = maybe_door(rng, org, 0.2)
    cw = rng.choice(COUNTRY_WORD[org["land"]][:2])
    L = ["BEGIN:VCARD", "VERSION:" + ver]
    cs = ";CHARSET=UTF-8" if ver == "2.1" else ""
    if person:
        L.append("N%s:%s;%s;;%s;" % (cs, vesc(person["sur"]), vesc(person["given"]), vesc(person["titel"])))
        L.append("FN%s:%s" % (cs, vesc(pname(person))))
    else:
        if ver != "4.0":
            L.append("N:;;;;")
        L.append("FN%s:%s" % (cs, vesc(org["company"])))
    L.append("ORG%s:%s" % (cs, vesc(org["company"])))
    if person and rng.random() < 0.5:
        L.append("TITLE%s:%s" % (cs, vesc(person["role"])))
    adr = ";;%s;%s;;%s;%s" % (vesc(st), vesc(org["city"]), org["plz"], vesc(cw))
    if ver == "2.1":
        L.append("ADR;WORK%s:%s" % (cs, adr))
    elif ver == "3.0":
        L.append("ADR;TYPE=WORK%s:%s" % (rng.choice(["", ",PREF"]), adr))
    else:
        if rng.random() < 0.5:
            L.append('ADR;TYPE=work;LABEL="%s\\n%s %s\\n%s":%s' % (vesc(st), org["plz"], vesc(org["city"]), cw, adr))
        else:
            L.append("ADR;TYPE=work:%s" % adr)
    if tel:
        L.append({"2.1": "TEL;WORK;VOICE:", "3.0": "TEL;TYPE=WORK,VOICE:", "4.0": 'TEL;TYPE="work,voice";VALUE=uri:' if tel.startswith("tel:") else "TEL;TYPE=work,voice:"}[ver] + tel)
    if fax:
        L.append({"2.1": "TEL;WORK;FAX:", "3.0": "TEL;TYPE=WORK,FAX:", "4.0": "TEL;TYPE=fax,work:"}[ver] + fax)
    if em:
        L.append({"2.1": "EMAIL;PREF;INTERNET:", "3.0": "EMAIL;TYPE=INTERNET,WORK:", "4.0": "EMAIL;TYPE=work:"}[ver] + em)
    if web:
        L.append({"2.1": "URL;WORK:", "3.0": "URL:", "4.0": "URL;TYPE=work:"}[ver] + web)
    if rng.random() < 0.4:
        L.append("REV:20%02d-%02d-%02dT10:%02d:00Z" % (rng.randint(18, 24), rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 59)))
    L.append("END:VCARD")
    text = "\r\n".join(vfold(x) for x in L)
    if rng.random() < 0.25:
        text = text.replace("\r\n", "\n")
    if rng.random() < 0.5:
        text += "\r\n" if "\r\n" in text else "\n"
    ttel = tel[4:] if tel.startswith("tel:") else tel
    return text, truth(org, person=person, street=st, tel=ttel, fax=fax, email=em, web=web)


def split_person_cols(rng, person, cols):
    """Return header names and values for the contact columns."""
    if not person:
        return [], []
    sty = rng.randrange(3)
    if sty == 0:
        return ["Anrede", "Titel", "Vorname", "Nachname"], [person["anrede"], person["titel"], person["given"], person["sur"]]
    if sty == 1:
        return ["Ansprechpartner"], [pname(person)]
    person["titel"] = ""  # not printed in this column set
    return ["Nachname", "Vorname"], [person["sur"], person["given"]]


def table_row(rng, org, sep):
    person = make_person(rng, org["land"], 0.25) if rng.random() < 0.42 else None
    tel, fax = phones(rng, org, rng.choice(["nat", "intl", "natslash", "nathyph", None]), fax_ok=rng.random() < 0.5)
    em = fmt_email(rng, org["email"], 0.1) if rng.random() < 0.85 else ""
    web = fmt_web(rng, derive_web(rng, org)) if rng.random() < 0.5 else ""
    st = maybe_door(rng, org, 0.2)
    cols = []
    if rng.random() < 0.3:
        cols.append(("Kundennr." if rng.random() < 0.5 else "ID", str(rng.randint(1000, 99999))))
    cols.append((rng.choice(["Firma", "Firmenname", "Name", "Unternehmen"]), org["company"]))
    ph, pv = split_person_cols(rng, person, cols)
    person_first = rng.random() < 0.3
    pcols = list(zip(ph, pv))
    if person_first:
        cols = pcols + cols
    else:
        cols += pcols
    anrede = bool(person) and "Anrede" in ph
    addr_style = rng.randrange(4)
    if addr_style == 0:
        cols += [("Straße", st), ("PLZ", org["plz"]), ("Ort", org["city"])]
    elif addr_style == 1:
        cols += [("Straße", st), ("PLZ Ort", org["plz"] + " " + org["city"])]
    elif addr_style == 2:
        cols += [("Anschrift", "%s, %s %s" % (st, org["plz"], org["city"]))]
    else:
        sp = split_street(st)
        if sp:
            cols += [("Straße", sp[0]), ("Nr.", sp[1]), ("PLZ", org["plz"]), ("Ort", org["city"])]
        else:
            cols += [("Straße", st), ("PLZ", org["plz"]), ("Ort", org["city"])]
    if rng.random() < 0.4:
        cols.append(("Land", rng.choice({"D": ["DE", "Deutschland", "D"], "A": ["AT", "Österreich", "A"], "CH": ["CH", "Schweiz"], "FL": ["LI", "Liechtenstein"]}[org["land"]])))
    cols.append(("Telefon", tel))
    if rng.random() < 0.6 or fax:
        cols.append(("Fax", fax))
    cols.append(("E-Mail", em))
    if rng.random() < 0.5:
        cols.append(("Internet", web))
    else:
        web = ""
    if rng.random() < 0.3:
        cols.append((rng.choice(["Bemerkung", "Status", "Letzter Kontakt"]), rng.choice(["Angebot offen", "Neukunde", "12.03.2024", "", "A-Kunde"])))
    return cols, person, anrede, st, tel, fax, em, web


def L_tsvrow(rng, org):
    cols, person, anrede, st, tel, fax, em, web = table_row(rng, org, "\t")
    vals = [v for _, v in cols]
    lines = []
    if rng.random() < 0.35:
        lines.append("\t".join(h for h, _ in cols))
    lines.append("\t".join(vals))
    eol = rng.choice(["\r\n", "\r\n", "\n", ""])
    text = eol.join(lines) if eol else "\n".join(lines)
    text += eol
    return text, truth(org, person=person, anrede=anrede, street=st, tel=tel, fax=fax, email=em, web=web)


def csvq(v, always):
    if always or ";" in v or '"' in v or "\n" in v:
        return '"' + v.replace('"', '""') + '"'
    return v


def L_csvrow(rng, org):
    cols, person, anrede, st, tel, fax, em, web = table_row(rng, org, ";")
    always = rng.random() < 0.4
    lines = []
    if rng.random() < 0.1:
        lines.append("sep=;")
    if rng.random() < 0.5:
        lines.append(";".join(csvq(h, always) for h, _ in cols))
    lines.append(";".join(csvq(v, always) for _, v in cols))
    eol = rng.choice(["\r\n", "\n"])
    text = eol.join(lines) + (eol if rng.random() < 0.5 else "")
    return text, truth(org, person=person, anrede=anrede, street=st, tel=tel, fax=fax, email=em, web=web)


def L_webform(rng, org):
    person = make_person(rng, org["land"], 0.3) if rng.random() < 0.6 else None
    tel, fax = phones(rng, org, rng.choice(["nat", "intl", "natslash", None]), fax_ok=rng.random() < 0.4)
    em = fmt_email(rng, org["email"], 0.2) if rng.random() < 0.85 else ""
    web = fmt_web(rng, derive_web(rng, org)) if rng.random() < 0.3 else ""
    st = maybe_door(rng, org, 0.25)
    mode = rng.choice(["colon", "tab", "below", "mixed"])
    star = rng.random() < 0.4

    def fld(label, value, req=False):
        l = label + ("*" if (star and req) else "")
        m = mode if mode != "mixed" else rng.choice(["colon", "tab", "below"])
        if m == "colon":
            return l + ": " + value
        if m == "tab":
            return l + "\t" + value
        return l + "\n" + value

    lines = []
    if rng.random() < 0.5:
        lines += [rng.choice(["Neue Anfrage über das Kontaktformular", "Ihre Angaben", "Rechnungsadresse", "Kundendaten",
                              "Formular: Händlerregistrierung", "Lieferanschrift ändern"]), ""]
    if star and rng.random() < 0.5:
        lines.append("Pflichtfelder sind mit * gekennzeichnet.")
    lines.append(fld(rng.choice(["Firma", "Firmenname", "Unternehmen", "Organisation", "Institution"]), org["company"], True))
    anrede = False
    if person:
        if rng.random() < 0.7:
            lines.append(fld("Anrede", person["anrede"]))
            anrede = True
        if person["titel"]:
            lines.append(fld("Titel", person["titel"]))
        lines.append(fld("Vorname", person["given"], True))
        lines.append(fld("Nachname", person["sur"], True))
    sp = split_street(st)
    split = bool(sp) and rng.random() < 0.65
    if split:
        lines.append(fld(rng.choice(["Straße", "Strasse"]), sp[0], True))
        lines.append(fld(rng.choice(["Nr.", "Hausnummer", "Hausnr."]), sp[1], True))
    else:
        lines.append(fld(rng.choice(["Straße und Hausnummer", "Straße / Nr.", "Anschrift", "Adresse"]), st, True))
    if rng.random() < 0.5:
        lines.append(fld(rng.choice(["PLZ, Ort", "PLZ / Ort", "PLZ und Ort"]), org["plz"] + " " + org["city"], True))
    else:
        lines.append(fld(rng.choice(["PLZ", "Postleitzahl"]), org["plz"], True))
        lines.append(fld(rng.choice(["Ort", "Stadt"]), org["city"], True))
    if rng.random() < 0.5:
        lines.append(fld("Land", COUNTRY_WORD[org["land"]][0]))
    if tel:
        lines.append(fld(rng.choice(["Telefon", "Telefonnummer", "Tel."]), tel))
    if fax:
        lines.append(fld("Fax", fax))
    if em:
        lines.append(fld(rng.choice(["E-Mail", "E-Mail-Adresse"]), em, True))
    if web:
        lines.append(fld("Website", web))
    if rng.random() < 0.4:
        lines.append(fld(rng.choice(["Ihre Nachricht", "Nachricht", "Bemerkungen"]),
                         rng.choice(["Bitte um Rückruf wegen Angebot.", "Wir interessieren uns für Ihre Produkte.", "–"])))
    if rng.random() < 0.3:
        lines.append(rng.choice(["☑ Ich stimme der Datenschutzerklärung zu.", "Absenden", "Gesendet am 14.03.2024 um 09:12 Uhr"]))
    text = "\n".join(lines)
    strasse = (sp[0] + " " + sp[1]) if split else st
    return text, truth(org, person=person, anrede=anrede, street=strasse, tel=tel, fax=fax, email=em, web=web)


def L_invoice(rng, org):
    person = make_person(rng, org["land"], 0.3) if rng.random() < 0.5 else None
    st = maybe_door(rng, org, 0.3)
    bez2 = rng.choice(DEPARTMENTS) if rng.random() < 0.25 else ""
    lines = []
    doc = rng.choice(["RECHNUNG", "Rechnung", "Lieferschein", "LIEFERSCHEIN", "Gutschrift", "Auftragsbestätigung", "Angebot"])
    head_first = rng.random() < 0.4
    if head_first:
        lines += [doc, ""]
    if rng.random() < 0.5:
        lines.append(rng.choice(["Rechnungsadresse:", "Rechnungsadresse", "Lieferadresse:", "Lieferanschrift", "Empfänger:", "An:"]))
    anrede = True
    pstyle = rng.randrange(5) if person else -1
    if pstyle == 3:
        lines += [person["anrede"] + ("n" if person["anrede"] == "Herr" else ""), pname(person)]
    lines.append(org["company"])
    if bez2:
        lines.append(bez2)
    if pstyle == 0:
        lines.append(rng.choice(["z. Hd. ", "z.Hd. ", "zu Händen "]) + (person["anrede"] + ("n " if person["anrede"] == "Herr" else " ")) + pname(person))
    elif pstyle == 1:
        lines.append("Attn. " + pname(person))
        anrede = False
    elif pstyle == 2:
        lines += [person["anrede"] + ("n" if person["anrede"] == "Herr" else ""), pname(person)]
    elif pstyle == 4:
        lines.append(rng.choice(["z. Hd.", "zu Händen"]))
        lines.append(person["anrede"] + ("n " if person["anrede"] == "Herr" else " ") + pname(person))
    lines.append(st)
    lines.append(plz_city(rng, org, 0.4))
    if org["land"] != "D" or rng.random() < 0.15:
        lines.append(country_word(rng, org["land"]).upper())
    lines.append("")
    if not head_first:
        lines += [doc + rng.choice(["", " Nr. %d" % rng.randint(10000, 99999), " RE-2024-%04d" % rng.randint(1, 9999)]), ""]
    meta = ["Kundennummer: %d" % rng.randint(10000, 99999), "Datum: %02d.%02d.2024" % (rng.randint(1, 28), rng.randint(1, 12)),
            "Ihre Bestellung vom %02d.%02d.2024" % (rng.randint(1, 28), rng.randint(1, 12)),
            "Ihre USt-IdNr.: " + ("ATU%08d" % rng.randint(10000000, 99999999) if org["land"] == "A" else "DE%09d" % rng.randint(100000000, 999999999)),
            "Lieferdatum: KW %d" % rng.randint(1, 52), "Seite 1 von %d" % rng.randint(1, 3)]
    rng.shuffle(meta)
    lines += meta[:rng.randint(1, 4)]
    tel = em = ""
    if rng.random() < 0.2 and org["phone"]:
        tel = fmt_phone(rng, org["phone"], "nat")
        lines.append("Tel. Empfänger: " + tel)
    if rng.random() < 0.15 and org["email"]:
        em = org["email"]
        lines.append("Versand per E-Mail an: " + em)
    if rng.random() < 0.6:
        lines += ["", rng.choice(["Pos.\tArtikel\tMenge\tEinzelpreis\tGesamt", "Pos. Art.-Nr. Bezeichnung Menge Einheit",
                                  "Pos\tBezeichnung\tMenge"]),
                  rng.choice(["1\tToner schwarz\t2\t49,90 €\t99,80 €", "1 4711 Kopierpapier A4 10 Karton", "1\tWartung Q1\t1"])]
    lines = [l for l in lines]
    text = "\n".join(lines)
    if rng.random() < 0.3:
        text = crlf(text)
    return text, truth(org, person=person, anrede=anrede, street=st, tel=tel, email=em, bez2=bez2)


SENDERS = ["Jan", "Jan Becker", "Lena", "Mia K.", "Tobi", "Sarah Vogt", "Chef", "Markus H.", "Anja"]


def L_chat(rng, org):
    who = rng.choice(SENDERS)
    t = "%02d:%02d" % (rng.randint(7, 19), rng.randint(0, 59))
    st = maybe_door(rng, org, 0.2)
    tel = fmt_phone(rng, org["phone"], rng.choice(["nat", "intl", "natslash"])) if (org["phone"] and rng.random() < 0.5) else ""
    em = fmt_email(rng, org["email"], 0.2) if rng.random() < 0.25 else ""
    person = make_person(rng, org["land"], 0.2) if rng.random() < 0.18 else None
    emo = rng.choice(["👍", "🙏", "📦", "😊", "✅", "🚚", ""])
    style = rng.randrange(4)
    if style == 0:
        pre = "[%s] %s: " % (t, who)
    elif style == 1:
        pre = "%02d.%02d.24, %s - %s: " % (rng.randint(1, 28), rng.randint(1, 12), t, who)
    elif style == 2:
        pre = "%s  %s\n" % (who, t)
    else:
        pre = "%s:\n" % who
    intro = rng.choice(["hier die adresse:", "Kannst du das bitte an die schicken?", "Lieferadresse für morgen:",
                        "Adresse von dem Lieferanten", "die neue Anschrift", "bitte ins CRM eintragen", ""])
    oneline = rng.random() < 0.35
    anrede = True
    if oneline:
        body = "%s, %s, %s %s" % (org["company"], st, org["plz"], org["city"])
        if tel:
            body += rng.choice([", Tel. ", " – ", " 📞 "]) + tel
        if em:
            body += ", " + em
        body += (" " + emo) if emo else ""
        if person:
            body += ". Ansprechpartner ist %s %s" % (person["anrede"], pname(person))
        text = pre + (intro + " " if intro else "") + body
    else:
        lines = [pre + intro] if intro else [pre.rstrip("\n").rstrip(": ") + ":" if style in (0, 1) else pre.rstrip("\n")]
        lines.append(org["company"])
        if person:
            if rng.random() < 0.5:
                lines.append("z. Hd. %s %s" % (person["anrede"] + ("n" if person["anrede"] == "Herr" else ""), pname(person)))
            else:
                lines.append(pname(person))
                anrede = False
        lines.append(st)
        lines.append(plz_city(rng, org, 0.1) + ((" " + emo) if (emo and not tel and rng.random() < 0.5) else ""))
        if tel:
            lines.append(rng.choice(["📞 ", "Tel ", "☎️ ", ""]) + tel)
        if em:
            lines.append(em)
        if emo and not lines[-1].endswith(emo):
            lines.append(emo if rng.random() < 0.5 else "danke dir " + emo)
        text = "\n".join(lines)
    if rng.random() < 0.4:
        nt = "%02d:%02d" % (rng.randint(7, 19), rng.randint(0, 59))
        text += "\n" + (("[%s] %s: " % (nt, rng.choice(SENDERS))) if style == 0 else "") + rng.choice(["ok, mach ich 👍", "Danke!", "erledigt", "👌"])
    return text, truth(org, person=person, anrede=anrede, street=st, tel=tel, email=em)


def L_letterhead(rng, org):
    person = make_person(rng, org["land"], 0.35) if rng.random() < 0.55 else None
    st = maybe_door(rng, org, 0.4)
    bez2 = rng.choice(DEPARTMENTS) if rng.random() < 0.2 else ""
    lines = []
    if rng.random() < 0.3:
        lines.append(rng.choice(["Einschreiben", "Per Fax vorab", "Persönlich/Vertraulich", "Einschreiben mit Rückschein"]))
        if rng.random() < 0.5:
            lines.append("")
    anrede = True
    p_first = person and rng.random() < 0.3
    if p_first:
        if rng.random() < 0.6:
            lines.append(person["anrede"] + ("n" if person["anrede"] == "Herr" else ""))
            lines.append(pname(person))
        else:
            lines.append(person["anrede"] + ("n " if person["anrede"] == "Herr" else " ") + pname(person))
    if not person and rng.random() < 0.3:
        lines.append(rng.choice(["An die", "An das", "An den", "Firma"]))
    lines.append(org["company"])
    if bez2:
        lines.append(bez2)
    if person and not p_first:
        s = rng.randrange(4)
        if s == 0:
            lines.append(rng.choice(["z. Hd. ", "z. Hd. v. ", "zu Händen "]) + person["anrede"] + ("n " if person["anrede"] == "Herr" else " ") + pname(person))
        elif s == 1:
            lines.append("Attn. " + pname(person))
            anrede = False
        elif s == 2:
            lines.append(rng.choice(["z. Hd.", "zu Händen", "Attn."]))
            lines.append(person["anrede"] + ("n " if person["anrede"] == "Herr" else " ") + pname(person))
        else:
            lines.append(person["anrede"] + ("n" if person["anrede"] == "Herr" else ""))
            lines.append(pname(person))
    lines.append(st)
    if rng.random() < 0.2:
        lines.append("")
    lines.append(plz_city(rng, org, 0.45))
    if org["land"] != "D" and rng.random() < 0.6 or rng.random() < 0.1:
        lines.append(country_word(rng, org["land"]).upper())
    if rng.random() < 0.3:
        lines += ["", "", rng.choice(["Ihr Zeichen: ", "Unser Zeichen: ", "Aktenzeichen: "]) + "%s-%d/24" % (rng.choice(["Ma", "AZ", "Kr"]), rng.randint(10, 999))]
        lines.append("%s, %02d.%02d.2024" % (rng.choice(["Berlin", "Wien", "Köln", "Graz"]), rng.randint(1, 28), rng.randint(1, 12)))
    if rng.random() < 0.2:
        lines += ["", rng.choice(["Auskunftsersuchen nach Art. 15 DSGVO", "Kündigung des Vertrags Nr. 4711", "Betreff: Ihr Angebot vom 02.05."])]
    text = "\n".join(lines)
    if rng.random() < 0.35:
        text = crlf(text)
    return text, truth(org, person=person, anrede=anrede, street=st, bez2=bez2)


ADDRESS_LAYOUTS = [
    ("searchhit", L_searchhit, 0.04),
    ("mapscard", L_mapscard, 0.05),
    ("directory", L_directory, 0.04),
    ("imprint", L_imprint, 0.0),
    ("contactpage", L_contactpage, 0.04),
    ("profile", L_profile, 0.0),
    ("signature", L_signature, 0.06),
    ("mailcard", L_outlookcard, 0.04),
    ("vcard", L_vcard, 0.04),
    ("tsvrow", L_tsvrow, 0.05),
    ("csvrow", L_csvrow, 0.04),
    ("formfields", L_webform, 0.06),
    ("invoice", L_invoice, 0.04),
    ("chat", L_chat, 0.04),
    ("letterhead", L_letterhead, 0.06),
]


# ---------------------------------------------------------------- non-address layouts
FOREIGN = [("Maison Dubois SARL", "12 Rue de Rivoli", "75004 Paris", "France", "+33 1 42 76 40 40"),
           ("Van der Berg Logistics B.V.", "Herengracht 182", "1016 BR Amsterdam", "Nederland", "+31 20 624 11 11"),
           ("Thornbury Tools Ltd", "14 Baker Street", "London W1U 3BW", "United Kingdom", "+44 20 7946 0123"),
           ("Rossi Meccanica S.r.l.", "Via Roma 21", "20121 Milano MI", "Italia", "+39 02 8901 2345"),
           ("Lakeside Software Inc.", "500 Main Street, Suite 210", "Madison, WI 53703", "USA", "+1 608 555 0142"),
           ("Nowak Transport Sp. z o.o.", "ul. Marszałkowska 84", "00-514 Warszawa", "Polska", "+48 22 621 10 10"),
           ("Hansen Design ApS", "Nørregade 7", "1165 København K", "Danmark", "+45 33 12 34 56"),
           ("Novák Stavby s.r.o.", "Vodičkova 28", "110 00 Praha 1", "Česko", "+420 224 123 456")]


def NA_multilist(rng, orgs):
    k = rng.randint(2, 4)
    sel = rng.sample(orgs, k)
    style = rng.randrange(3)
    lines = []
    if rng.random() < 0.6:
        lines += [rng.choice(["Suchergebnisse (%d)" % rng.randint(20, 300), "Unsere Standorte", "Teilnehmende Betriebe",
                              "Aussteller A–Z", "Verteiler Rundschreiben"]), ""]
    for i, o in enumerate(sel, 1):
        if style == 0:
            lines += ["%d. %s" % (i, o["company"]), o["street"], o["plz"] + " " + o["city"], ""]
        elif style == 1:
            lines.append("\t".join([o["company"], o["street"], o["plz"], o["city"], o["phone"]]))
        else:
            lines.append("• %s, %s, %s %s" % (o["company"], o["street"], o["plz"], o["city"]))
    return "\n".join(lines).rstrip("\n")


def NA_misc(rng, orgs, idx):
    kind = idx % 9
    o = rng.choice(orgs)
    if kind == 0:  # news paragraph
        return ("%s (dpa) – Die %s will bis Ende %d rund %d neue Stellen schaffen. Das teilte das Unternehmen am Dienstag in %s mit. "
                "Ein Sprecher sagte, man sehe gute Chancen im Inland, die Nachfrage sei zuletzt deutlich gestiegen.") % (
            o["city"], o["company"], rng.randint(2024, 2027), rng.randint(20, 400), o["city"])
    if kind == 1:  # opening hours table
        return "Öffnungszeiten\nMontag\t08:00–17:00\nDienstag\t08:00–17:00\nMittwoch\t08:00–13:00\nDonnerstag\t08:00–18:30\nFreitag\t08:00–14:00\nSamstag\tGeschlossen\nSonntag\tGeschlossen\n\nAn Feiertagen geschlossen."
    if kind == 2:  # code snippet
        return rng.choice([
            'def format_plz(plz: str) -> str:\n    """PLZ auf fünf Stellen auffüllen."""\n    return plz.strip().zfill(5)\n\nprint(format_plz("1010"))',
            'SELECT firma, strasse, plz, ort\n  FROM kunden\n WHERE land = \'DE\'\n   AND plz LIKE \'10%\'\n ORDER BY firma;',
            '{\n  "street": "",\n  "postalCode": "",\n  "city": "",\n  "country": "DE"\n}',
            'const tel = input.replace(/[^0-9+]/g, "");\nif (tel.startsWith("0049")) {\n  return "+" + tel.slice(2);\n}'])
    if kind == 3:  # chat without address
        return "[09:%02d] %s: Meeting heute um 14 Uhr?\n[09:%02d] %s: passt, Raum 2.14 👍\n[09:%02d] %s: Bring bitte die Zahlen vom Q3 mit" % (
            rng.randint(0, 19), rng.choice(SENDERS), rng.randint(20, 39), rng.choice(SENDERS), rng.randint(40, 59), rng.choice(SENDERS))
    if kind == 4:  # private person's note
        p = make_person(rng, "D", 0)
        return rng.choice([
            "Geburtstagsliste\n%s – 12.05.\nOma Gerda, Lindenweg 3, 31134 Hildesheim – 3.8.\nNicht vergessen: Blumen bestellen!" % pname(p),
            "Einkauf: Milch, Brot, 6 Eier, Kaffee\nAbholen: Paket bei Nachbarin %s (Hausnr. 12)" % p["sur"],
            "Notiz an mich: %s wegen Umzug anrufen, neue Nummer 0171 %d" % (p["given"], rng.randint(1000000, 9999999))])
    if kind == 5:  # foreign address
        f = rng.choice(FOREIGN)
        return "%s\n%s\n%s\n%s\nTel. %s" % f
    if kind == 6:  # bank details only
        return "Bankverbindung\nKontoinhaber: %s\nIBAN: DE%s\nBIC: %s\nVerwendungszweck: Rechnung %d" % (
            o["company"], " ".join(str(rng.randint(1000, 9999)) for _ in range(5)), rng.choice(["COBADEFFXXX", "GENODEF1S02"]), rng.randint(1000, 9999))
    if kind == 7:  # meeting invitation
        return ("Einladung: Projektabstimmung\nWann: Donnerstag, %d. März 2025 10:00–11:00 (UTC+01:00) Amsterdam, Berlin, Bern, Rom, Stockholm, Wien\n"
                "Wo: Online-Besprechung\nTeilnehmen: Besprechungs-ID 384 112 907 55\nKennung: x7Pq2R") % rng.randint(3, 27)
    # job advert paragraph
    return ("Wir suchen zum nächstmöglichen Zeitpunkt eine/n Sachbearbeiter/in (m/w/d) in Vollzeit für unseren Standort in %s. "
            "Ihre Aufgaben: Auftragsabwicklung, Rechnungsprüfung, Kundenkommunikation. Bewerbungen bitte über unser Karriereportal.") % o["city"]


# ---------------------------------------------------------------- checks
def norm_for_check(text, layout):
    t = text
    if layout == "vcard":
        t = t.replace("\r\n ", "").replace("\n ", "")
        t = t.replace("\\,", ",").replace("\\;", ";").replace("\\\\", "\\")
    if layout == "csvrow":
        t = t.replace('""', '"')
    return re.sub(r"\s+", "", t).lower()


def self_check(rec):
    f = rec["fields"]
    assert list(f.keys()) == FIELDS
    if not rec["address"]:
        assert all(v == "" for v in f.values())
        return
    t = norm_for_check(rec["text"], rec["layout"])
    assert f["Land"] in ("D", "A", "CH", "FL")
    assert f["plz"].isdigit()
    for k, v in f.items():
        if not v or k in ("Land", "Anrede_AP1"):
            continue
        if k in ("Strasse", "Ansprechpartner1"):
            # may be joined from separate fields: check each part
            pieces = v.split(" ")
            for p in pieces:
                assert re.sub(r"\s+", "", p).lower() in t, (rec["id"], k, p)
            continue
        assert re.sub(r"\s+", "", v).lower() in t, (rec["id"], k, v)
    if f["Anrede_AP1"]:
        assert f["Anrede_AP1"].lower() in t, (rec["id"], "Anrede")


def build():
    rng = random.Random(SEED)
    orgs = load_orgs()
    extra = swiss_orgs()
    recs = []
    for name, fn, swiss_p in ADDRESS_LAYOUTS:
        n = rng.randint(52, 58)
        pool = rng.sample(orgs, n)
        for i in range(n):
            org = pool[i]
            if rng.random() < swiss_p:
                org = rng.choice(extra)
            text, fields = fn(rng, dict(org))
            recs.append({"layout": name, "address": True, "text": text, "fields": fields})
    for i in range(26):
        recs.append({"layout": "multilist", "address": False, "text": NA_multilist(rng, orgs), "fields": empty_fields()})
    for i in range(36):
        recs.append({"layout": "notaddress", "address": False, "text": NA_misc(rng, orgs, i), "fields": empty_fields()})
    out = []
    for i, r in enumerate(recs, 1):
        rec = {"id": i, "layout": r["layout"], "address": r["address"], "text": r["text"], "fields": r["fields"]}
        self_check(rec)
        out.append(json.dumps(rec, ensure_ascii=False))
    return ("\n".join(out) + "\n").encode("utf-8")


def main():
    data = build()
    if "--check" in sys.argv:
        again = build()
        assert data == again, "not deterministic"
        print("deterministic:", hashlib.sha256(data).hexdigest())
    tmp = os.path.join(HERE, ".corpus.jsonl.tmp")
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, os.path.join(HERE, "corpus.jsonl"))
    ids = set()
    counts = {}
    with open(os.path.join(HERE, "corpus.jsonl"), encoding="utf-8") as f:
        for line in f:
            r = json.loads(line)
            assert r["id"] not in ids
            ids.add(r["id"])
            counts[r["layout"]] = counts.get(r["layout"], 0) + 1
    for k, v in counts.items():
        print("%-12s %d" % (k, v))
    print("total", len(ids))


if __name__ == "__main__":
    main()
