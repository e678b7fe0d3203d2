#!/usr/bin/python3
"""Author H: labelled captures of business addresses as users copy them (web-heavy).

Usage: /usr/bin/python3 generate.py [--check]
Writes corpus.jsonl next to this script (atomically). --check also regenerates twice
and verifies the output is byte-identical.
"""
import json
import os
import random
import re
import sys

SEED = 8000
K = 1
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get('KOLVARA_ORGANISATIONS', os.path.join(HERE, '../../../../../../shared/data/organisations.jsonl'))
NBSP = "\u00a0"

FIELDS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1", "Ansprechpartner1",
          "Strasse", "plz", "Ort", "Land", "Telefon", "Fax", "Email", "Internet"]

# ---------------------------------------------------------------- people
MALE = ["Thomas", "Michael", "Andreas", "Stefan", "Markus", "Christian", "Martin", "Peter", "Alexander",
        "Florian", "Tobias", "Jürgen", "Wolfgang", "Johannes", "Lukas", "Matthias", "Bernhard", "Gerhard",
        "Klaus", "Dominik", "Jan", "Sebastian", "Georg", "Franz", "Hans-Peter", "Karl-Heinz", "Reinhard"]
FEMALE = ["Sabine", "Claudia", "Andrea", "Julia", "Katharina", "Anna", "Petra", "Monika", "Susanne",
          "Birgit", "Nicole", "Stefanie", "Christina", "Sandra", "Lisa", "Maria", "Elisabeth", "Barbara",
          "Karin", "Eva", "Johanna", "Sophie", "Martina", "Ulrike", "Anna-Lena", "Theresa"]
SURN = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz",
        "Hoffmann", "Koch", "Richter", "Wolf", "Schröder", "Neumann", "Huber", "Gruber", "Bauer", "Pichler",
        "Moser", "Steiner", "Hofer", "Leitner", "Berger", "Fuchs", "Eder", "Mayr", "Wimmer", "Brandstätter",
        "Lehmann", "Krüger", "Hartmann", "Zimmermann", "Braun", "Lang", "Winkler", "Aigner", "Egger",
        "Kaiser", "Vogel", "Friedrich", "Schmidt-Hansen", "Berger-Kofler", "Oberhauser", "Kühn", "Özdemir",
        "Nowak", "Kowalski", "Haas", "Lindner"]
TITLES_D = ["Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dr.-Ing.", "Dipl.-Kffr.", "Dr. med."]
TITLES_A = ["Mag.", "DI", "Ing.", "Dr.", "Mag. Dr.", "Dipl.-Ing.", "Mag.a", "MMag."]
TITLES_CH = ["Dr.", "lic. iur.", "Dipl.-Ing."]
ROLES = ["Geschäftsführer", "Vertriebsleitung", "Key Account Manager", "Assistenz der Geschäftsführung",
         "Leitung Einkauf", "Projektleitung", "Sachbearbeitung Buchhaltung", "Datenschutzkoordination",
         "Referent Öffentlichkeitsarbeit", "Teamleitung Kundenservice", "Head of Sales DACH", "Office Management"]
DEPTS = ["Abteilung Einkauf", "Rechtsabteilung", "Personalabteilung", "Buchhaltung", "Vertrieb Innendienst",
         "Abteilung Datenschutz", "Zentrale Verwaltung", "Kundenservice"]
COUNTRY_NAME = {"D": ["Deutschland", "Germany", "DEUTSCHLAND"], "A": ["Österreich", "Austria", "ÖSTERREICH"],
                "CH": ["Schweiz", "Switzerland", "SCHWEIZ"], "FL": ["Liechtenstein", "LIECHTENSTEIN", "Fürstentum Liechtenstein"]}
PREFIX = {"D": ["D-", "D - ", "DE-", "D-"], "A": ["A-", "A - ", "AT-", "A-"], "CH": ["CH-", "CH - ", "CH-"],
          "FL": ["FL-", "FL - ", "LI-"]}

# invented firms at real Swiss / Liechtenstein postcodes and towns
EXTRA = [
    ("CH", "Alpenblick Treuhand AG", "Bahnhofstrasse 42", "8001", "Zürich", "+41 44 2113450", "+41 44 2113451", "info@alpenblick-treuhand.ch", "https://www.alpenblick-treuhand.ch"),
    ("CH", "Bärtschi Holzbau GmbH", "Freiburgstrasse 251", "3018", "Bern", "+41 31 9924410", "", "mail@baertschi-holzbau.ch", "https://baertschi-holzbau.ch"),
    ("CH", "Fondation Aare – Stiftung für Gewässerschutz", "Postgasse 68", "3000", "Bern 9", "+41 31 3110270", "+41 31 3110271", "kontakt@stiftung-aare.ch", ""),
    ("CH", "Limmat Data Services AG", "Sihlpostgasse 2", "8021", "Zürich 1", "+41 44 5501200", "", "Info@limmatdata.ch", "https://www.limmatdata.ch/"),
    ("CH", "Rheinhafen Logistik Basel AG", "Westquaistrasse 11", "4057", "Basel", "+41 61 6315500", "+41 61 6315501", "office@rheinhafen-logistik.ch", "https://www.rheinhafen-logistik.ch"),
    ("CH", "Zentralschweizer Bürotechnik Meier & Co.", "Pilatusstraße 18", "6003", "Luzern", "+41 41 2104488", "", "info@zbt-meier.ch", ""),
    ("CH", "Ostschweizer Textilveredlung AG", "Rosenbergstrasse 33", "9000", "St. Gallen", "+41 71 2281930", "+41 71 2281931", "verkauf@otv-textil.ch", "https://otv-textil.ch"),
    ("CH", "Geoinformatik Gurten GmbH", "Seftigenstrasse 310", "3084", "Wabern", "+41 31 9601122", "", "team@geo-gurten.ch", "https://www.geo-gurten.ch"),
    ("CH", "Eulachtal Haustechnik AG", "Technikumstrasse 9", "8400", "Winterthur", "+41 52 2129090", "+41 52 2129091", "info@eulachtal-haustechnik.ch", "https://eulachtal-haustechnik.ch"),
    ("FL", "Rheintaler Präzisionsmechanik Anstalt", "Austrasse 15", "9490", "Vaduz", "+423 2321480", "+423 2321481", "info@rpm-anstalt.li", "https://www.rpm-anstalt.li"),
    ("FL", "Drei Schwestern Vermögensverwaltung AG", "Landstrasse 153", "9494", "Schaan", "+423 2397700", "", "office@dsv-ag.li", "https://dsv-ag.li"),
    ("FL", "Alpenrhein Elektro Est.", "Feldkircherstrasse 31", "9495", "Triesen", "+423 3924060", "+423 3924061", "Elektro@alpenrhein-est.li", ""),
]


def load_orgs():
    out = []
    with open(DATA, encoding="utf-8") as f:
        for i, line in enumerate(f):
            if i % 3 != K:
                continue
            r = json.loads(line)
            st = r["street"]
            if "Postfach" in st or "c/o" in st or "," in st:
                continue
            if r["phone"].startswith("+1 ") or r["fax"].startswith("+1 "):
                continue
            r["land"] = {"DE": "D", "AT": "A"}[r["country"]]
            out.append(r)
    return out


def extra_orgs():
    out = []
    for c, co, st, pz, ci, ph, fx, em, web in EXTRA:
        out.append({"country": c, "company": co, "street": st, "postcode": pz, "city": ci, "phone": ph,
                    "fax": fx, "email": em, "web": web, "land": c})
    return out


# ---------------------------------------------------------------- helpers
class Cap:
    """One capture under construction: records the truth as it is printed."""

    def __init__(self, rng, org):
        self.r = rng
        self.o = org
        self.f = {k: "" for k in FIELDS}
        self.f["Land"] = org["land"]
        self.skip = set()

    # each returns the printed text and stores it in the truth
    def company(self):
        self.f["Firmenbez1"] = self.o["company"]
        return self.o["company"]

    def street(self):
        self.f["Strasse"] = self.o["street"]
        return self.o["street"]

    def plz(self, prefix_p=0.0):
        self.f["plz"] = self.o["postcode"]
        if self.r.random() < prefix_p:
            return self.r.choice(PREFIX[self.o["land"]]) + self.o["postcode"]
        return self.o["postcode"]

    def city(self):
        self.f["Ort"] = self.o["city"]
        return self.o["city"]

    def plzort(self, prefix_p=0.0):
        return self.plz(prefix_p) + " " + self.city()

    def phone(self, style=None):
        if not self.o["phone"]:
            return ""
        s = fmt_phone(self.r, self.o["phone"], style)
        self.f["Telefon"] = s
        return s

    def fax(self, style=None):
        if not self.o["fax"]:
            return ""
        s = fmt_phone(self.r, self.o["fax"], style)
        self.f["Fax"] = s
        return s

    def mobile(self):
        s = fmt_phone(self.r, invent_mobile(self.r, self.o["land"]))
        if not self.f["Telefon"]:  # a mobile counts only when no landline is printed
            self.f["Telefon"] = s
        return s

    def email(self, cap_p=0.12):
        e = self.o["email"]
        if not e:
            return ""
        if self.r.random() < cap_p:
            e = e[0].upper() + e[1:]
        self.f["Email"] = e
        return e

    def web(self):
        w = self.o["web"]
        if not w:
            return ""
        c = self.r.random()
        if c < 0.45:
            w = re.sub(r"^https?://", "", w).rstrip("/")
        elif c < 0.6:
            w = re.sub(r"^https?://(www\.)?", "", w).rstrip("/")
            if w.startswith("www."):
                w = w[4:]
        elif c < 0.8:
            w = w.rstrip("/")
        self.f["Internet"] = w
        return w

    def domain(self):
        w = self.o["web"] or ("http://" + self.o["email"].split("@")[-1] if self.o["email"] else "")
        return re.sub(r"^https?://(www\.)?", "", w).rstrip("/")

    def person(self, anrede_p=0.5, titel_p=0.35, store=True):
        p = make_person(self.r, self.o["land"])
        shown_anrede = self.r.random() < anrede_p
        shown_titel = self.r.random() < titel_p
        p["show_anrede"] = shown_anrede
        p["titel"] = p["titel"] if shown_titel else ""
        if store:
            self.f["Anrede_AP1"] = p["anrede"] if shown_anrede else ""
            self.f["Titel_AP1"] = p["titel"]
            self.f["Ansprechpartner1"] = p["given"] + " " + p["sur"]
        return p

    def country_word(self):
        return self.r.choice(COUNTRY_NAME[self.o["land"]])


def pers_str(p, herrn=False, anrede=None):
    pieces = []
    show = p["show_anrede"] if anrede is None else anrede
    if show:
        pieces.append("Herrn" if (herrn and p["anrede"] == "Herr") else p["anrede"])
    if p["titel"]:
        pieces.append(p["titel"])
    pieces.append(p["given"] + " " + p["sur"])
    return " ".join(pieces)


def make_person(rng, land):
    fem = rng.random() < 0.5
    given = rng.choice(FEMALE if fem else MALE)
    sur = rng.choice(SURN)
    tl = {"D": TITLES_D, "A": TITLES_A, "CH": TITLES_CH, "FL": TITLES_A}[land]
    return {"anrede": "Frau" if fem else "Herr", "given": given, "sur": sur, "titel": rng.choice(tl), "fem": fem}


def invent_mobile(rng, land):
    if land == "D":
        return "+49 %s %d" % (rng.choice(["151", "160", "170", "171", "172", "176", "157"]), rng.randint(1000000, 99999999))
    if land == "A":
        return "+43 %s %d" % (rng.choice(["664", "660", "676", "699", "650"]), rng.randint(1000000, 9999999))
    if land == "CH":
        return "+41 %s %d" % (rng.choice(["79", "78", "76"]), rng.randint(1000000, 9999999))
    return "+423 %d" % rng.randint(6000000, 7999999)


def group(s, rng):
    mode = rng.random()
    if mode < 0.5 or len(s) < 5:
        return s
    if mode < 0.75:  # pairs
        out = []
        t = s
        if len(t) % 2:
            out.append(t[:3])
            t = t[3:]
        out += [t[i:i + 2] for i in range(0, len(t), 2)]
        return " ".join(out)
    cut = len(s) - rng.choice([1, 2, 3])  # extension dash
    return s[:cut] + "-" + s[cut:]


def fmt_phone(rng, num, style=None):
    """num like '+49 89 9500840' or '+423 2321480'; returns one of the ways people print it."""
    pieces = num.split()
    cc = pieces[0][1:]
    if len(pieces) == 2:  # Liechtenstein, no area code
        sub = pieces[1]
        st = style or rng.choice(["intl", "00", "plain", "grp"])
        if st in ("00",):
            return "00%s %s" % (cc, group(sub, rng))
        if st == "grp":
            return "+%s %s %s %s" % (cc, sub[:3], sub[3:5], sub[5:])
        return "+%s %s" % (cc, group(sub, rng))
    area, sub = pieces[1], "".join(pieces[2:])
    st = style or rng.choice(["intl", "intl", "nat", "nat", "slash", "paren", "00", "zero", "dash", "natdash"])
    g = group(sub, rng)
    if cc == "41" and rng.random() < 0.6 and len(sub) == 7:
        g = "%s %s %s" % (sub[:3], sub[3:5], sub[5:])
    if st == "intl":
        return "+%s %s %s" % (cc, area, g)
    if st == "00":
        return "00%s %s %s" % (cc, area, g)
    if st == "zero":
        return "+%s (0)%s %s" % (cc, area, g)
    if st == "dash":
        return "+%s-%s-%s" % (cc, area, sub)
    if st == "nat":
        return "0%s %s" % (area, g)
    if st == "slash":
        return "0%s/%s" % (area, g if rng.random() < 0.5 else sub)
    if st == "paren":
        return "(0%s) %s" % (area, g)
    if st == "natdash":
        return "0%s-%s" % (area, sub)
    return num


def sp(rng):
    """a separator blank, sometimes a non-breaking space"""
    return NBSP if rng.random() < 0.15 else " "


def lab(rng, choices):
    return rng.choice(choices)


def finish(rng, text, crlf_p=0.25, trail_p=0.2):
    lines = text.split("\n")
    if rng.random() < trail_p:
        lines = [l + (" " if rng.random() < 0.3 and l else "") for l in lines]
    text = "\n".join(lines)
    if rng.random() < crlf_p:
        text = text.replace("\n", "\r\n")
    return text


def street_split(street):
    m = re.match(r"^(.*?[^\d\s])\s+(\d.*)$", street)
    if not m:
        return None
    return m.group(1), m.group(2)


def region(org):
    return {"D": "Deutschland", "A": "Österreich", "CH": "Schweiz", "FL": "Liechtenstein"}[org["land"]]


def kind(org):
    c = org["company"]
    if re.search(r"GmbH|AG\b|KG|UG|SE\b|Anstalt|Est\.|& Co", c):
        return "firm"
    if re.search(r"e\.\s?V\.|Verein|Verband|Gesellschaft|Stiftung|Fonds", c):
        return "assoc"
    if re.search(r"Ministerium|Amt|Behörde|Bezirkshauptmannschaft|Magistrat|Gericht|Beauftragte|Landes|Kammer|Bundes|Stadt|Gemeinde|Anstalt|Kasse|Versicherung", c):
        return "public"
    if re.search(r"Schule|Universität|Hochschule|Akademie|Institut", c):
        return "edu"
    return "other"


CATS = {"firm": ["Unternehmen", "Softwareunternehmen", "Dienstleistungsunternehmen", "Firmensitz", "Unternehmensberatung",
                 "Internetdienstleister", "Großhändler", "Versicherungsagentur"],
        "assoc": ["Verein", "Gemeinnützige Organisation", "Verband", "Stiftung"],
        "public": ["Behörde", "Regierungsbehörde", "Amt", "Kommunalverwaltung", "Körperschaft des öffentlichen Rechts"],
        "edu": ["Schule", "Bildungseinrichtung", "Universität", "Berufsschule"],
        "other": ["Organisation", "Unternehmen", "Büro", "Beratungsstelle"]}
BRANCH = {"firm": ["Softwareentwicklung", "Unternehmensberatung", "Sanitärinstallation", "Logistik", "Versicherungen",
                   "Werbeagenturen", "Online-Handel", "Steuerberatung", "IT-Dienstleistungen", "Inkasso"],
          "assoc": ["Vereine und Verbände", "Interessenvertretungen", "Gemeinnützige Organisationen"],
          "public": ["Behörden", "Öffentliche Verwaltung", "Ämter und Behörden", "Kammern und Innungen"],
          "edu": ["Schulen", "Bildungseinrichtungen", "Hochschulen"],
          "other": ["Dienstleistungen", "Beratung", "Sonstige Dienstleister"]}

DAYS = ["Mo", "Di", "Mi", "Do", "Fr"]


def hours(rng, sep="\n"):
    a = rng.choice(["7:30", "8:00", "08:00", "9:00"])
    b = rng.choice(["16:00", "16:30", "17:00", "18:00"])
    c = rng.choice(["12:00", "13:00", "14:00"])
    forms = [f"Mo–Do{sp(rng)}{a}–{b} Uhr{sep}Fr{sp(rng)}{a}–{c} Uhr",
             f"Montag bis Donnerstag: {a} - {b} Uhr{sep}Freitag: {a} - {c} Uhr",
             f"Mo - Fr\t{a} - {b}{sep}Sa, So\tgeschlossen",
             f"Mo.–Fr. {a}–{c} und 13:00–{b} Uhr"]
    return rng.choice(forms)


COOKIE = ["Wir verwenden Cookies, um Ihnen das beste Nutzererlebnis bieten zu können. Einige sind notwendig, andere helfen uns, diese Website zu verbessern.\nAlle akzeptieren   Einstellungen",
          "Diese Website verwendet Cookies.\nNur notwendige Cookies\tAlle akzeptieren\tIndividuelle Einstellungen",
          "🍪 Cookie-Einstellungen\nWir nutzen Cookies und ähnliche Technologien. Mehr erfahren\nAkzeptieren  Ablehnen",
          "Alle akzeptieren   Einstellungen"]


# ---------------------------------------------------------------- layouts
def L_searchhit(c):
    r = c.r
    dom = c.domain()
    lines = []
    title_co = c.company()
    t = r.choice(["{co} - Kontakt", "Impressum - {co}", "Impressum | {co}", "{co} in {ci} - Adresse, Telefon",
                  "Kontakt – {co}", "{co}: Startseite", "Anfahrt & Kontakt | {co}"])
    lines.append(t.format(co=title_co, ci=c.o["city"]))
    if c.o["web"] and r.random() < 0.8:
        host = re.sub(r"^https?://", "", c.o["web"]).rstrip("/")
        if "/" not in host:
            u = r.choice([f"https://{host} › impressum", f"{host} › kontakt", f"{dom}\n{host} › ueber-uns", f"https://{host}"])
            c.f["Internet"] = u.split(" › ")[0].split("\n")[0]
            lines.append(u)
    date = r.choice(["", "12.03.2024 — ", "vor 3 Tagen — ", "05.11.2023 · ", "27. Jan. 2024 — ", ""])
    ph = c.phone() if r.random() < 0.75 else ""
    em = c.email() if r.random() < 0.5 else ""
    st, pz = c.street(), c.plz(0.15)
    ci = c.city()
    co = c.o["company"]
    forms = []
    tail = ""
    if ph:
        tail += r.choice([f" Tel. {ph}.", f" Telefon: {ph}", f" Tel.: {ph} …", f" Telefonisch erreichen Sie uns unter {ph}."])
    if em:
        tail += r.choice([f" E-Mail: {em}", f" Mail: {em} ...", f" oder per E-Mail an {em}."])
    forms.append(f"{date}{co}, {st}, {pz} {ci}.{tail}")
    forms.append(f"{date}Angaben gemäß § 5 TMG: {co} {st} {pz} {ci}.{tail} Vertreten durch ...")
    forms.append(f"{date}Sie finden uns in der {st} in {pz} {ci}.{tail} Wir freuen uns auf Ihren Besuch!")
    forms.append(f"{date}... Anschrift: {co} · {st} · {pz} {ci} ·{tail}")
    forms.append(f"{date}Die {co} mit Sitz in der {st}, {pz} {ci}, ist Ihr Ansprechpartner für alle Fragen.{tail}")
    forms.append(f"{date}Kontaktieren Sie {co} ({st}, {pz} {ci}).{tail} Öffnungszeiten und Anfahrt ...")
    snippet = r.choice(forms)
    if r.random() < 0.3 and len(snippet) > 90:  # wrapped like a two-line snippet
        k = snippet.find(" ", 70)
        if k > 0 and not any(snippet[max(0, k - 25):k + 25].find(v) >= 0 for v in [ph, em, st, co] if v):
            snippet = snippet[:k] + "\n" + snippet[k + 1:]
    lines.append(snippet)
    if r.random() < 0.35:
        lines.append(r.choice(["Impressum · Datenschutz · Kontakt", "Fehlt etwas? Mehr Ergebnisse von dieser Website »",
                               "Ähnliche Fragen", "Bewertung: 4,3 · 27 Rezensionen"]))
    return "\n".join(lines)


def L_mapcard(c):
    r = c.r
    co = c.company()
    L = [co]
    if r.random() < 0.7:
        rating = f"{r.randint(30, 50) / 10:.1f}".replace(".", ",")
        n = r.randint(2, 1800)
        L.append(r.choice([f"{rating} ★★★★☆ ({n})", f"{rating}\n({n})", f"{rating} {n} Rezensionen", f"{rating}★ · {n} Google-Rezensionen"]))
    cat = r.choice(CATS[kind(c.o)])
    L.append(r.choice([cat, cat + " · ♿", cat + " in " + c.o["city"]]))
    if r.random() < 0.5:
        L.append(r.choice(["Übersicht\tRezensionen\tInfo", "Übersicht  Rezensionen  Info"]))
    if r.random() < 0.6:
        L.append(r.choice(["Route planen  Speichern  In der Nähe  An Smartphone senden  Teilen",
                           "Route\nSpeichern\nIn der Nähe\nTeilen", "Website   Route planen   Anrufen",
                           "Route planen\tAnrufen\tWebsite"]))
    icon = r.random() < 0.6
    def ic(e):
        return (e + " ") if icon else ""
    addr = f"{c.street()}, {c.plzort()}"
    if r.random() < 0.3:
        addr += ", " + region(c.o)
    items = [ic("📍") + addr]
    if r.random() < 0.6:
        items.append(ic("🕒") + r.choice(["Geöffnet ⋅ Schließt um 17:00", "Geschlossen ⋅ Öffnet um 08:00", "Öffnet Mo. um 09:00",
                                          "Geöffnet ⋅ Schließt um 16:30 Uhr", "Vorübergehend geschlossen"]))
    w = c.web() if r.random() < 0.8 else ""
    if w:
        items.append(ic("🌐") + w)
    ph = c.phone(r.choice(["nat", "intl", "nat"])) if r.random() < 0.85 else ""
    if ph:
        items.append(ic("📞") + ph)
    if r.random() < 0.3:
        items.append(ic("🏷") + "Label hinzufügen")
    if r.random() < 0.3:
        items.append(r.choice(["Eigentümer dieses Unternehmens?", "Änderung vorschlagen", "Beliebte Zeiten"]))
    if r.random() < 0.2:
        r.shuffle(items[1:])
    L += items
    return "\n".join(L)


def L_directory(c):
    r = c.r
    L = []
    if r.random() < 0.3:
        L.append(r.choice([f"{r.randint(12, 340)} Treffer für „{r.choice(BRANCH[kind(c.o)])}“ in {c.o['city']}",
                           "Sortieren nach: Relevanz", "Premium-Eintrag"]))
    num = r.choice(["", f"{r.randint(1, 30)}. ", f"{r.randint(1, 30)}.\t"])
    co = c.company()
    L.append(num + co)
    if r.random() < 0.8:
        L.append(r.choice(BRANCH[kind(c.o)]) + (r.choice(["", ", " + r.choice(BRANCH[kind(c.o)])])))
    if r.random() < 0.5:
        L.append(r.choice(["★★★★☆ (12)", "4,0 (3 Bewertungen)", "Noch keine Bewertungen", "5 Bewertungen"]))
    if r.random() < 0.5:
        L.append(c.street())
        L.append(c.plzort(0.15) + r.choice(["", "", f"  {r.randint(1, 9)},{r.randint(0, 9)} km"]))
    else:
        L.append(f"{c.street()}, {c.plzort(0.1)}")
    if r.random() < 0.3:
        p = c.person()
        L.append(r.choice(["Ansprechpartner: ", "Inhaber: ", "Kontakt: "]) + pers_str(p))
    ph = c.phone()
    if ph:
        L.append(r.choice(["Tel.: ", "Tel. ", "Telefon ", "📞 ", "Telefon:\n"]) + ph)
    fx = c.fax() if r.random() < 0.5 else ""
    if fx:
        L.append(r.choice(["Fax: ", "Fax ", "Fax:\n", "Telefax "]) + fx)
    if r.random() < 0.6:
        em = c.email()
        if em:
            L.append(r.choice(["E-Mail: ", "", "✉ "]) + em)
    w = c.web() if r.random() < 0.6 else ""
    if w:
        L.append(r.choice(["", "Webseite: ", "Website "]) + w)
    if r.random() < 0.6:
        L.append(r.choice(["Jetzt geöffnet", "Geschlossen – öffnet morgen 8:00", "E-Mail  Website  Route", "Anrufen | Route | Merken",
                           "Mehr Details", "Details anzeigen ›"]))
    return "\n".join(L)


def L_imprint_de(c):
    r = c.r
    L = [r.choice(["Impressum", "IMPRESSUM", "Impressum\n", "Startseite / Impressum\nImpressum"])]
    L.append(r.choice(["Angaben gemäß § 5 TMG", "Angaben gemäß § 5 DDG:", "Anbieterkennzeichnung", "Diensteanbieter",
                       "Informationen gemäß § 5 TMG", "Herausgeber"]))
    if r.random() < 0.3:
        L.append("")
    co = c.company()
    if " – " in co and r.random() < 0.6:
        a, b = co.split(" – ", 1)
        L += [a, b]
        c.f["Firmenbez1"], c.f["FirmenBez2"] = a, b
    else:
        L.append(co)
    L += [c.street(), c.plzort(0.1)]
    if r.random() < 0.3:
        L.append(region(c.o))
    L.append("")
    k = kind(c.o)
    if r.random() < 0.6:
        p = c.person(anrede_p=0.15)
        role = r.choice(["Geschäftsführer", "Geschäftsführung", "Vorstand"]) if k == "firm" else \
            r.choice(["Vorsitz", "Präsident(in)", "Leitung", "Vorstand"])
        sec = r.choice(["Vertreten durch:\n{role}: {p}", "Vertreten durch: {p}", "{role}:\n{p}", "Vertretungsberechtigt: {p} ({role})"])
        txt = sec.format(role=role, p=pers_str(p))
        if r.random() < 0.3:
            q = make_person(r, c.o["land"])
            txt += ", " + q["given"] + " " + q["sur"]
        L += [txt, ""]
    kontakt = []
    ph = c.phone()
    if ph:
        kontakt.append(r.choice(["Telefon: ", "Tel.: ", "Telefon:\t", "Tel. "]) + ph)
    fx = c.fax()
    if fx:
        kontakt.append(r.choice(["Telefax: ", "Fax: ", "Fax:\t", "Fax "]) + fx)
    em = c.email()
    if em:
        kontakt.append(r.choice(["E-Mail: ", "E-Mail:\t", "Mail: ", "E-Mail "]) + em)
    w = c.web() if r.random() < 0.5 else ""
    if w:
        kontakt.append(r.choice(["Internet: ", "Web: ", "Website: "]) + w)
    if kontakt:
        L.append(r.choice(["Kontakt", "Kontakt:", "Kontaktmöglichkeiten"]))
        L += kontakt
        L.append("")
    if k == "firm":
        ag = r.choice(["München", "Berlin-Charlottenburg", "Hamburg", "Köln", "Frankfurt am Main", "Düsseldorf", "Stuttgart"])
        L.append(r.choice([f"Registereintrag\nEintragung im Handelsregister.\nRegistergericht: Amtsgericht {ag}\nRegisternummer: HRB {r.randint(1000, 299999)}",
                           f"Handelsregister: HRB {r.randint(1000, 299999)} B\nRegistergericht: Amtsgericht {ag}",
                           f"Sitz der Gesellschaft: {c.o['city']} · Amtsgericht {ag} HRB {r.randint(1000, 299999)}"]))
        L.append(r.choice([f"\nUmsatzsteuer-ID\nUmsatzsteuer-Identifikationsnummer gemäß § 27 a Umsatzsteuergesetz:\nDE{r.randint(100000000, 999999999)}",
                           f"USt-IdNr.: DE {r.randint(100, 999)} {r.randint(100, 999)} {r.randint(100, 999)}", ""]))
    elif k == "assoc" and r.random() < 0.7:
        L.append(f"Vereinsregister: VR {r.randint(100, 9999)}\nRegistergericht: Amtsgericht {c.o['city']}")
    elif k == "public" and r.random() < 0.6:
        L.append(r.choice(["Zuständige Aufsichtsbehörde:\nBundesministerium des Innern und für Heimat",
                           "Die Behörde ist eine Körperschaft des öffentlichen Rechts.",
                           f"Umsatzsteuer-Identifikationsnummer: DE{r.randint(100000000, 999999999)}"]))
    if r.random() < 0.3:
        L.append("")
        L.append("Bankverbindung\n" + bank(r, c.o["land"]).replace(" | ", "\n"))
    if r.random() < 0.6:
        L.append("")
        L.append(r.choice(["Verantwortlich für den Inhalt nach § 55 Abs. 2 RStV:\nName und Anschrift wie oben",
                           "Inhaltlich verantwortlich gemäß § 18 Abs. 2 MStV: siehe oben",
                           "Redaktionell verantwortlich: die Geschäftsführung (Anschrift wie oben)"]))
    if r.random() < 0.4:
        L.append("")
        L.append(r.choice(["Streitschlichtung\nDie Europäische Kommission stellt eine Plattform zur Online-Streitbeilegung (OS) bereit.",
                           "Haftung für Inhalte\nAls Diensteanbieter sind wir gemäß § 7 Abs.1 TMG für eigene Inhalte auf diesen Seiten verantwortlich."]))
    return "\n".join(L)


def L_imprint_at(c):
    r = c.r
    L = [r.choice(["Impressum", "IMPRESSUM & OFFENLEGUNG", "Impressum / Offenlegung"])]
    L.append(r.choice(["Offenlegung gemäß § 25 Mediengesetz und Informationspflicht nach § 5 ECG",
                       "Informationen gemäß § 5 E-Commerce-Gesetz und § 25 MedienG", "Medieninhaber und Herausgeber:",
                       "Für den Inhalt verantwortlich:", "Angaben nach § 14 UGB"]))
    co = c.company()
    if " - " in co and r.random() < 0.5:
        a, b = co.split(" - ", 1)
        L += [a, b]
        c.f["Firmenbez1"], c.f["FirmenBez2"] = a, b
    else:
        L.append(co)
    st = c.street()
    if r.random() < 0.5:
        L += [st, c.plzort(0.3)]
    else:
        L.append(f"{st}, {c.plzort(0.3)}")
    if r.random() < 0.4:
        L.append(c.country_word())
    L.append("")
    tl = r.random() < 0.5
    ph = c.phone()
    if ph:
        L.append(("T " if tl else r.choice(["Tel.: ", "Telefon: ", "Tel "])) + ph)
    fx = c.fax()
    if fx:
        L.append(("F " if tl else r.choice(["Fax: ", "Fax "])) + fx)
    em = c.email()
    if em:
        L.append(("E " if tl else r.choice(["E-Mail: ", "Mail: ", "e-mail: "])) + em)
    w = c.web() if r.random() < 0.6 else ""
    if w:
        L.append(("W " if tl else r.choice(["Web: ", "Internet: "])) + w)
    L.append("")
    land = c.o["land"]
    if land == "A":
        if kind(c.o) == "firm":
            L.append(f"UID: ATU{r.randint(10000000, 79999999)}")
            L.append(f"Firmenbuchnummer: FN {r.randint(10000, 599999)} {r.choice('abdfghikmpstvwxyz')}")
            L.append("Firmenbuchgericht: " + r.choice(["Handelsgericht Wien", "Landesgericht Linz", "Landesgericht Salzburg", "Landesgericht für ZRS Graz"]))
            L.append("Aufsichtsbehörde: " + r.choice(["Magistratisches Bezirksamt des 1. Bezirks", "Bezirkshauptmannschaft Linz-Land", "Magistrat der Stadt Salzburg"]))
            L.append("Kammer: " + r.choice(["Wirtschaftskammer Wien", "WKO Oberösterreich", "Wirtschaftskammer Steiermark"]))
        else:
            L.append(r.choice([f"ZVR-Zahl: {r.randint(100000000, 999999999)}", "Rechtsform: Körperschaft öffentlichen Rechts",
                               f"UID-Nr.: ATU{r.randint(10000000, 79999999)}", "Behörde gemäß Bundes-Verfassungsgesetz"]))
    elif land == "CH":
        L.append(f"Handelsregister: CHE-{r.randint(100, 999)}.{r.randint(100, 999)}.{r.randint(100, 999)}")
        L.append(f"MWST-Nr.: CHE-{r.randint(100, 999)}.{r.randint(100, 999)}.{r.randint(100, 999)} MWST")
    else:
        L.append(f"Handelsregister: FL-0002.{r.randint(100, 999)}.{r.randint(100, 999)}-{r.randint(1, 9)}")
        L.append("Aufsichtsbehörde: Amt für Volkswirtschaft, Vaduz")
    if r.random() < 0.55:
        p = c.person(anrede_p=0.1, titel_p=0.55)
        L.append(r.choice(["Geschäftsführung: ", "Behördenleiter: ", "Vertretungsbefugte Organe: ", "Obfrau/Obmann: ",
                           "Für den Inhalt verantwortlich: "]) + pers_str(p))
    if r.random() < 0.5:
        L.append(r.choice(["Blattlinie: Information über Tätigkeit und Angebot.", "Grundlegende Richtung: Informationen zu unseren Leistungen",
                           "Fotos: © Adobe Stock", "Gestaltung & Umsetzung: Agentur Pixelwerk"]))
    return "\n".join(L)


def L_contactpage(c):
    r = c.r
    L = []
    if r.random() < 0.35:
        L += [r.choice(COOKIE), ""]
    if r.random() < 0.4:
        L.append(r.choice(["Startseite > Kontakt", "Home / Über uns / Kontakt", "Start › Service › Kontakt & Anfahrt"]))
    L.append(r.choice(["Kontakt & Anfahrt", "Kontakt", "So erreichen Sie uns", "KONTAKT", "Hier finden Sie uns"]))
    if r.random() < 0.4:
        L.append(r.choice(["Wir freuen uns auf Ihre Nachricht!", "Sie haben Fragen? Rufen Sie uns an oder schreiben Sie uns.", ""]))
    co = c.company()
    L.append(co)
    if r.random() < 0.35:
        L.append(f"{c.street()} · {c.plzort()}")
    else:
        L += [c.street(), c.plzort(0.1)]
    L.append("")
    icon = r.random() < 0.4
    above = r.random() < 0.35
    def item(emoji, labels, val):
        if not val:
            return
        if icon:
            L.append(f"{emoji} {val}" if r.random() < 0.5 else f"{emoji} {r.choice(labels)}: {val}")
        elif above:
            L.append(r.choice(labels))
            L.append(val)
        else:
            L.append(f"{r.choice(labels)}:{sp(c.r)}{val}" if r.random() < 0.7 else f"{r.choice(labels)}\t{val}")
    item("📞", ["Telefon", "Tel.", "Phone", "Fon"], c.phone())
    item("📠", ["Fax", "Telefax"], c.fax() if r.random() < 0.7 else "")
    item("✉️", ["E-Mail", "Mail", "E-mail"], c.email())
    item("🌐", ["Web", "Internet"], c.web() if r.random() < 0.3 else "")
    if r.random() < 0.55:
        L.append("")
        L.append(r.choice(["Öffnungszeiten", "Bürozeiten", "Geschäftszeiten:"]))
        L.append(hours(r))
    if r.random() < 0.4:
        p = c.person(anrede_p=0.7)
        L.append("")
        L.append(r.choice(["Ihr Ansprechpartner", "Ansprechpartnerin", "Ihr Kontakt:", "Ansprechpartner:"]))
        L.append(pers_str(p))
        if r.random() < 0.6:
            L.append(r.choice(ROLES))
    if r.random() < 0.5:
        L.append("")
        L.append(r.choice(["Route planen", "Anfahrt mit Google Maps", "Kartendaten © OpenStreetMap-Mitwirkende",
                           "Parkplätze sind im Hof vorhanden.", "Mit der U-Bahn bis Haltestelle Rathaus, dann 3 Minuten zu Fuß."]))
    if r.random() < 0.3:
        L.append(r.choice(["Kontaktformular\nName*\nE-Mail*\nNachricht*\nSenden", "Nachricht senden →"]))
    return "\n".join(L)


def L_webform(c):
    r = c.r
    st = r.choice(["colon", "tab", "above", "colon", "star_above"])
    eng = r.random() < 0.15
    def row(lbl_de, lbl_en, val, always=False):
        if not val and not always:
            return None
        lbl = lbl_en if eng else r.choice(lbl_de) if isinstance(lbl_de, list) else lbl_de
        if st == "colon":
            return f"{lbl}: {val}".rstrip()
        if st == "tab":
            return f"{lbl}\t{val}"
        if st == "above":
            return f"{lbl}\n{val}"
        return f"{lbl} *\n{val}" if r.random() < 0.6 else f"{lbl}\n{val}"
    rows = []
    if r.random() < 0.4:
        rows.append(r.choice(["Ihre Kontaktdaten", "Rechnungsanschrift", "Angaben zum Unternehmen", "Your details", "Lieferadresse ändern"]))
    has_p = r.random() < 0.65
    if has_p:
        p = c.person(anrede_p=0.85, titel_p=0.4)
        if r.random() < 0.75:
            c.skip.add("Ansprechpartner1")
            rows.append(row(["Anrede"], "Salutation", p["anrede"] if p["show_anrede"] else "", always=True))
            if p["titel"] or r.random() < 0.3:
                rows.append(row(["Titel", "Akad. Titel"], "Title", p["titel"], always=True))
            rows.append(row(["Vorname"], "First name", p["given"]))
            rows.append(row(["Nachname", "Name"], "Last name", p["sur"]))
        else:
            rows.append(row(["Ansprechpartner", "Kontaktperson", "Name"], "Contact", pers_str(p)))
    co = c.company()
    rows.append(row(["Firma", "Unternehmen", "Firma / Organisation", "Institution"], "Company", co))
    if r.random() < 0.15:
        d = r.choice(DEPTS)
        c.f["FirmenBez2"] = d
        rows.append(row(["Abteilung", "Firmenzusatz"], "Department", d))
    sp_ = street_split(c.o["street"])
    if sp_ and r.random() < 0.6:
        c.f["Strasse"] = c.o["street"]
        c.skip.add("Strasse")
        rows.append(row(["Straße", "Strasse"], "Street", sp_[0]))
        rows.append(row(["Nr.", "Hausnummer", "Hausnr."], "No.", sp_[1]))
    else:
        rows.append(row(["Straße und Hausnummer", "Straße / Nr.", "Anschrift", "Straße"], "Street address", c.street()))
    if r.random() < 0.4:
        rows.append(row(["PLZ, Ort", "PLZ / Ort"], "ZIP / City", c.plzort()))
    else:
        rows.append(row(["PLZ", "Postleitzahl"], "ZIP code", c.plz()))
        rows.append(row(["Ort", "Stadt"], "City", c.city()))
    if r.random() < 0.6:
        rows.append(row(["Land"], "Country", region(c.o) if not eng else c.r.choice(COUNTRY_NAME[c.o["land"]][1:2])))
    rows.append(row(["Telefon", "Telefonnummer", "Tel."], "Phone", c.phone() if r.random() < 0.85 else ""))
    if r.random() < 0.3:
        rows.append(row(["Fax"], "Fax", c.fax()))
    rows.append(row(["E-Mail", "E-Mail-Adresse"], "E-mail", c.email(0.2)))
    if r.random() < 0.35:
        rows.append(row(["Website", "Internetadresse", "Homepage"], "Website", c.web()))
    if r.random() < 0.45:
        rows.append(row(["Ihre Nachricht", "Nachricht", "Bemerkung"], "Message",
                        r.choice(["Bitte senden Sie uns ein Angebot für 20 Lizenzen.", "Rückruf erwünscht, am besten vormittags.",
                                  "Bestellung bitte an obige Adresse liefern."])))
    if r.random() < 0.3:
        rows.append(r.choice(["☑ Ich habe die Datenschutzerklärung gelesen und akzeptiere sie.", "* Pflichtfeld", "Absenden"]))
    rows = [x for x in rows if x is not None]
    sep = "\n\n" if st in ("above", "star_above") and r.random() < 0.4 else "\n"
    return sep.join(rows)


def L_profile(c):
    r = c.r
    L = []
    if r.random() < 0.6:
        p = c.person(anrede_p=0.0, titel_p=0.3)
        L.append(pers_str(p) + r.choice(["", " · 2.", " (Sie/Ihr)", " 🔵"]))
        L.append(r.choice([f"{r.choice(ROLES)} bei {c.o['company']}", f"{r.choice(ROLES)} | {r.choice(BRANCH[kind(c.o)])}",
                           f"{r.choice(ROLES)} – {c.o['company']}"]))
        L.append(f"{c.o['city']}, {region(c.o)}" + r.choice([" · Kontaktinfo", "", " · Kontaktinfo anzeigen"]))
        L.append(r.choice(["500+ Kontakte", f"{r.randint(50, 499)} Kontakte", f"{r.randint(200, 5000)} Follower · 500+ Kontakte"]))
        if r.random() < 0.6:
            L.append(r.choice(["Nachricht  Vernetzen  Mehr", "Folgen\nNachricht", "Vernetzen"]))
        L.append("")
        L.append(r.choice(["Kontaktinfo", "Kontaktinformationen", "Info"]))
        if r.random() < 0.5:
            L.append(r.choice(["Unternehmen", "Arbeitgeber"]))
            L.append(c.company())
        else:
            c.company()
            L.insert(3 if r.random() < 0.5 else len(L), c.o["company"])
        w = c.web()
        if w:
            L += [r.choice(["Website", "Websites"]), w + r.choice(["", " (Unternehmen)", " (Firma)"])]
        ph = c.phone()
        if ph:
            L += ["Telefon", ph + r.choice(["", " (Arbeit)", " (Büro)"])]
        em = c.email()
        if em:
            L += ["E-Mail", em]
        L += [r.choice(["Adresse", "Anschrift"]), f"{c.street()}, {c.plzort()}"]
        if r.random() < 0.4:
            L.append(r.choice(["Geburtstag\n3. Mai", "Vernetzt seit\n12. Jan. 2021"]))
    else:
        co = c.company()
        L.append(co)
        L.append(f"{r.choice(BRANCH[kind(c.o)])} · {c.o['city']}, {region(c.o)} · {r.randint(80, 25000)} Follower:innen")
        L.append(r.choice(["Folgen   Nachricht senden", "+ Folgen", "Folgen"]))
        L.append("")
        L.append(r.choice(["Übersicht", "Info"]))
        L.append(r.choice(["Wir sind Ihr verlässlicher Partner in der Region.", "Seit über 30 Jahren im Dienst unserer Kunden.", ""]))
        w = c.web()
        if w:
            L += ["Website", w]
        ph = c.phone()
        if ph:
            L += ["Telefon", ph]
        L += ["Branche", r.choice(BRANCH[kind(c.o)])]
        L += ["Unternehmensgröße", r.choice(["11–50 Beschäftigte", "51–200 Beschäftigte", "1.001–5.000 Beschäftigte"])]
        L += ["Hauptsitz", f"{c.o['city']}, {region(c.o)}"]
        if r.random() < 0.5:
            L += ["Gegründet", str(r.randint(1950, 2019))]
        L.append(r.choice(["Standorte (1)", "Standorte"]))
        L.append(r.choice(["Hauptsitz\n", ""]) + f"{c.street()}, {c.plzort()}, {c.o['land'] if c.o['land'] != 'D' else 'DE'}")
        L.append(r.choice(["Wegbeschreibung", "Route anzeigen ↗"]))
    return "\n".join(L)


COLS_ALL = ["firma", "anrede", "titel", "vorname", "nachname", "ansprechpartner", "strasse", "str", "nr", "plz", "ort",
            "plzort", "land", "telefon", "fax", "email", "web", "noise"]
HDR = {"firma": ["Firma", "Unternehmen", "Name", "Company"], "anrede": ["Anrede"], "titel": ["Titel"], "vorname": ["Vorname"],
       "nachname": ["Nachname", "Name"], "ansprechpartner": ["Ansprechpartner", "Kontakt"], "strasse": ["Straße", "Adresse", "Anschrift"],
       "str": ["Straße"], "nr": ["Nr.", "Hausnr."], "plz": ["PLZ"], "ort": ["Ort", "Stadt"], "plzort": ["PLZ Ort"], "land": ["Land"],
       "telefon": ["Telefon", "Tel.", "Phone"], "fax": ["Fax"], "email": ["E-Mail", "Mail"], "web": ["Internet", "Web", "Homepage"],
       "noise": ["Kd.-Nr.", "Status", "Branche", "Letzter Kontakt"]}


def table_row(c, sep):
    r = c.r
    cols = ["firma"]
    has_p = r.random() < 0.45
    if has_p:
        cols += r.choice([["anrede", "vorname", "nachname"], ["ansprechpartner"], ["anrede", "titel", "vorname", "nachname"]])
    split = street_split(c.o["street"]) and r.random() < 0.3
    cols += ["str", "nr"] if split else ["strasse"]
    cols += ["plzort"] if r.random() < 0.25 else ["plz", "ort"]
    if r.random() < 0.4:
        cols.append("land")
    for k, p in (("telefon", 0.85), ("fax", 0.35), ("email", 0.7), ("web", 0.4)):
        if r.random() < p:
            cols.append(k)
    if r.random() < 0.35:
        cols.insert(r.choice([0, len(cols)]), "noise")
    if r.random() < 0.2:
        # rotate: address first, company later
        cols = cols[1:] + cols[:1] if "noise" not in cols[:1] else cols
    p = c.person(anrede_p=1.0, titel_p=0.5) if has_p else None
    if p and "titel" not in cols and "ansprechpartner" not in cols:
        c.f["Titel_AP1"] = ""
    if p and "anrede" not in cols and "ansprechpartner" in cols:
        p["show_anrede"] = r.random() < 0.5
        c.f["Anrede_AP1"] = p["anrede"] if p["show_anrede"] else ""
    vals = []
    sp_ = street_split(c.o["street"])
    for k in cols:
        v = {"firma": lambda: c.company(), "anrede": lambda: p["anrede"], "titel": lambda: p["titel"],
             "vorname": lambda: p["given"], "nachname": lambda: p["sur"], "ansprechpartner": lambda: pers_str(p),
             "strasse": lambda: c.street(), "str": lambda: sp_[0], "nr": lambda: sp_[1], "plz": lambda: c.plz(0.1),
             "ort": lambda: c.city(), "plzort": lambda: c.plzort(0.1), "land": lambda: r.choice([c.o["land"], region(c.o)]),
             "telefon": lambda: c.phone(), "fax": lambda: c.fax(), "email": lambda: c.email(), "web": lambda: c.web(),
             "noise": lambda: r.choice([str(r.randint(10000, 99999)), "aktiv", "Interessent", "12.03.2024", r.choice(BRANCH[kind(c.o)])])}[k]()
        vals.append(v)
    if "vorname" in cols:
        c.skip.add("Ansprechpartner1")
    if "str" in cols:
        c.f["Strasse"] = c.o["street"]
        c.skip.add("Strasse")
    if sep == ";":
        def q(v):
            if ";" in v or '"' in v or (r.random() < 0.3 and v):
                return '"' + v.replace('"', '""') + '"'
            return v
        if any('"' in v for v in vals):
            c.skip.add("Firmenbez1")
        line = ";".join(q(v) for v in vals)
    else:
        line = "\t".join(vals)
    out = line
    if r.random() < 0.35:
        hdr = [r.choice(HDR[k]) for k in cols]
        out = sep.join(hdr) + "\n" + line
    if sep == "\t" and r.random() < 0.3:
        out = str(r.randint(2, 400)) + "\t" + out if "\n" not in out else out
    if r.random() < 0.4:
        out += "\n"
    return out


def L_tsvrow(c):
    t = table_row(c, "\t")
    return t.replace("\n", "\r\n") if c.r.random() < 0.6 else t


def L_csvrow(c):
    return table_row(c, ";")


GREET = ["Hallo zusammen,", "Sehr geehrte Damen und Herren,", "Hi,", "Guten Tag,", "Liebe Kolleginnen und Kollegen,", "Servus,", ""]
BODY = ["anbei wie besprochen die Unterlagen.", "vielen Dank für Ihre Anfrage, das Angebot folgt bis Freitag.",
        "kurze Rückmeldung: Der Termin am Donnerstag passt uns.", "bitte beachten Sie die geänderten Bankdaten in der Anlage.",
        "danke für das nette Telefonat heute."]
CLOSE = ["Mit freundlichen Grüßen", "Beste Grüße", "Viele Grüße", "Freundliche Grüße", "MfG", "Liebe Grüße aus {ci}", "Herzliche Grüße"]
DISCL = ["Diese E-Mail enthält vertrauliche und/oder rechtlich geschützte Informationen. Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte sofort den Absender und vernichten Sie diese Mail.",
         "This e-mail may contain confidential information. If you are not the intended recipient, please notify the sender immediately.",
         "🌱 Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.",
         "Informationen zum Datenschutz finden Sie unter www.datenschutz-hinweise.example."]


def L_signature(c):
    r = c.r
    L = []
    g = r.choice(GREET)
    if g:
        L += [g, "", r.choice(BODY), ""]
    L.append(r.choice(CLOSE).format(ci=c.o["city"]))
    if r.random() < 0.2:
        L.append("")
    p = c.person(anrede_p=0.1, titel_p=0.35)
    name = pers_str(p)
    if r.random() < 0.15:
        name = "i. A. " + name
    if c.o["land"] == "A" and r.random() < 0.3:
        name += r.choice([", MSc", ", BA", ", MBA"])
    L.append(name)
    if r.random() < 0.7:
        L.append(r.choice(ROLES))
    L.append(r.choice(["", "", "--", "___________________________"]))
    co = c.company()
    L.append(co)
    sep = r.choice([" | ", " · ", "\n", ", ", "  •  "])
    L.append(c.street() + sep + c.plzort(0.2) + (sep + region(c.o) if r.random() < 0.2 and sep != ", " else ""))
    tf = r.choice(["letters", "words", "lines"])
    ph = c.phone()
    fx = c.fax() if r.random() < 0.6 else ""
    mob = r.random() < 0.4
    pieces = []
    if ph:
        pieces.append({"letters": "T ", "words": "Tel. ", "lines": "Telefon: "}[tf] + ph)
    if fx:
        pieces.append({"letters": "F ", "words": "Fax ", "lines": "Fax: "}[tf] + fx)
    if mob or not ph:
        m = c.mobile()
        pieces.append({"letters": "M ", "words": "Mobil ", "lines": "Mobil: "}[tf] + m)
    em = c.email(0.15)
    w = c.web() if r.random() < 0.6 else ""
    if tf == "lines":
        L += pieces
        if em:
            L.append("E-Mail: " + em)
        if w:
            L.append("Web: " + w)
    else:
        L.append(r.choice([" | ", "  ", " · "]).join(pieces))
        L.append(" | ".join(x for x in [em, w] if x))
    if r.random() < 0.5:
        L.append("")
        if kind(c.o) == "firm":
            q = make_person(r, c.o["land"])
            L.append(f"Geschäftsführer: {q['given']} {q['sur']} | Sitz: {c.o['city']} | Registergericht: Amtsgericht {c.o['city']}, HRB {r.randint(1000, 99999)}")
        else:
            L.append(r.choice(["Folgen Sie uns auf LinkedIn und Instagram!", "Besuchen Sie uns auf der Messe – Halle 4, Stand B12"]))
    if r.random() < 0.25:
        L.append(bank(r, c.o["land"]))
    if r.random() < 0.6:
        L += ["", r.choice(DISCL)]
    return "\n".join(L)


def bank(rng, land):
    cc = {"D": "DE", "A": "AT", "CH": "CH", "FL": "LI"}[land]
    n = 20 if cc == "DE" else 18 if cc == "AT" else 19
    digits = "".join(str(rng.randint(0, 9)) for _ in range(n))
    iban = cc + " ".join(digits[i:i + 4] for i in range(0, n, 4)) if rng.random() < 0.5 else cc + digits
    bic = rng.choice(["COBADEFFXXX", "GENODEF1M01", "BKAUATWW", "RZOOAT2L", "UBSWCHZH80A", "SOLADEST600"])
    bankname = rng.choice(["Sparkasse", "Volksbank eG", "Raiffeisenbank", "Commerzbank AG", "Erste Bank"])
    return f"{bankname} | IBAN: {iban} | BIC: {bic}"


def vfold(line, rng):
    if len(line) > 75 and rng.random() < 0.7:
        out = [line[:75]]
        rest = line[75:]
        while rest:
            out.append(" " + rest[:74])
            rest = rest[74:]
        return "\r\n".join(out), True
    return line, False


def qp(s):
    b = s.encode("utf-8")
    return "".join(chr(x) if 32 < x < 127 and x != 61 else "=%02X" % x for x in b)


def L_vcard(c):
    r = c.r
    ver = r.choice(["2.1", "3.0", "3.0", "4.0"])
    has_p = r.random() < 0.75
    L = ["BEGIN:VCARD", "VERSION:" + ver]
    land = c.o["land"]
    ctry = region(c.o) if r.random() < 0.7 else {"D": "Germany", "A": "Austria", "CH": "Switzerland", "FL": "Liechtenstein"}[land]
    use_qp = ver == "2.1" and r.random() < 0.35
    def esc(s):
        return s.replace(",", "\\,").replace(";", "\\;") if ver != "2.1" else s.replace(";", "\\;")
    co = c.company()
    if esc(co) != co:
        c.skip.add("Firmenbez1")
    if has_p:
        p = c.person(anrede_p=0.3, titel_p=0.35)
        pre = " ".join(x for x in [p["anrede"] if p["show_anrede"] else "", p["titel"]] if x)
        c.skip.add("Ansprechpartner1")
        if ver == "2.1":
            L.append(f"N;CHARSET=UTF-8:{p['sur']};{p['given']};;{pre};")
            L.append(f"FN;CHARSET=UTF-8:{pers_str(p)}")
        else:
            L.append(f"N:{p['sur']};{p['given']};;{pre};")
            L.append(f"FN:{pers_str(p)}")
        if r.random() < 0.5:
            L.append("TITLE:" + r.choice(ROLES))
    else:
        L.append(f"N:;;;;")
        L.append("FN:" + esc(co))
    if use_qp:
        L.append("ORG;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:" + qp(co))
        c.skip.update({"Firmenbez1", "Strasse", "Ort"})
        adr = "ADR;WORK;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:;;" + qp(c.street()) + ";" + qp(c.city()) + ";;" + c.plz() + ";" + qp(ctry)
    else:
        unit = r.choice(DEPTS) if r.random() < 0.15 else ""
        if unit:
            c.f["FirmenBez2"] = unit
        L.append("ORG:" + esc(co) + (";" + unit if unit else ""))
        typ = {"2.1": "ADR;WORK:", "3.0": r.choice(["ADR;TYPE=WORK:", "ADR;TYPE=work,pref:", "ADR;TYPE=WORK;CHARSET=UTF-8:"]),
               "4.0": r.choice(["ADR;TYPE=work:", 'ADR;TYPE=work;LABEL="' + c.o["street"] + "\\n" + c.o["postcode"] + " " + c.o["city"] + '":'])}[ver]
        adr = typ + ";;" + esc(c.street()) + ";" + esc(c.city()) + ";;" + c.plz() + ";" + ctry
    L.append(adr)
    ph = c.phone(r.choice(["intl", "intl", "00", "nat"]))
    if ph:
        L.append({"2.1": "TEL;WORK;VOICE:", "3.0": "TEL;TYPE=WORK,VOICE:", "4.0": 'TEL;TYPE="work,voice";VALUE=uri:tel:'}[ver]
                 + (ph.replace(" ", "-") if ver == "4.0" else ph))
        if ver == "4.0":
            c.f["Telefon"] = ph.replace(" ", "-")
    fx = c.fax(r.choice(["intl", "nat"])) if r.random() < 0.7 else ""
    if fx:
        L.append({"2.1": "TEL;WORK;FAX:", "3.0": "TEL;TYPE=WORK,FAX:", "4.0": "TEL;TYPE=fax:"}[ver] + fx)
    if has_p and r.random() < 0.35:
        m = c.mobile()
        L.append({"2.1": "TEL;CELL:", "3.0": "TEL;TYPE=CELL:", "4.0": "TEL;TYPE=cell:"}[ver] + m)
    em = c.email(0.15)
    if em:
        L.append({"2.1": "EMAIL;INTERNET:", "3.0": "EMAIL;TYPE=INTERNET,WORK:", "4.0": "EMAIL;TYPE=work:"}[ver] + em)
    w = c.web()
    if w:
        L.append("URL:" + w if ver != "2.1" else "URL;WORK:" + w)
    if r.random() < 0.3:
        L.append(f"REV:2024-0{r.randint(1, 9)}-1{r.randint(0, 9)}T10:{r.randint(10, 59)}:00Z")
    L.append("END:VCARD")
    out = []
    folded = False
    for ln in L:
        f, did = vfold(ln, r)
        folded |= did
        out.append(f)
    if folded:
        c.skip.update({"Firmenbez1", "Strasse", "Ort", "Email", "Internet", "Telefon", "Fax", "Ansprechpartner1"})
    nl = "\r\n" if r.random() < 0.7 else "\n"
    return nl.join(x.replace("\r\n", nl) for x in out) + (nl if r.random() < 0.5 else "")


def L_mailcard(c):
    r = c.r
    style = r.choice(["outlook", "thunderbird", "apple", "outlook_web"])
    L = []
    has_p = r.random() < 0.8
    p = c.person(anrede_p=0.3, titel_p=0.3) if has_p else None
    co = c.company()
    if style == "outlook":
        if p:
            L.append(f"Anzeigename:\t{pers_str(p, anrede=False)}")
            L.append(f"Vollständiger Name:\t{pers_str(p)}")
        L.append(f"Firma:\t{co}")
        if r.random() < 0.4:
            L.append(f"Position:\t{r.choice(ROLES)}")
        L.append("Geschäftlich:\t" + c.street())
        L.append("\t" + c.plzort())
        if r.random() < 0.5:
            L.append("\t" + region(c.o))
        ph = c.phone()
        if ph:
            L.append("Telefon geschäftlich:\t" + ph)
        fx = c.fax()
        if fx:
            L.append("Fax geschäftlich:\t" + fx)
        if p and r.random() < 0.4:
            L.append("Mobiltelefon:\t" + c.mobile())
        em = c.email()
        if em:
            L.append("E-Mail:\t" + em + (f" ({pers_str(p, anrede=False)})" if p and r.random() < 0.3 else ""))
        w = c.web() if r.random() < 0.5 else ""
        if w:
            L.append("Webseite:\t" + w)
    elif style == "thunderbird":
        if p:
            L += ["Vorname: " + p["given"], "Nachname: " + p["sur"], "Anzeigename: " + pers_str(p, anrede=False)]
            c.skip.add("Ansprechpartner1")
            c.f["Anrede_AP1"] = ""
            if not p["titel"]:
                pass
            else:
                L.append("Titel: " + p["titel"])
        em = c.email()
        if em:
            L.append("E-Mail: " + em)
        L.append("")
        L.append("Dienstlich:" if r.random() < 0.6 else "Arbeit")
        L.append("Organisation: " + co)
        if r.random() < 0.3:
            d = r.choice(DEPTS)
            c.f["FirmenBez2"] = d
            L.append("Abteilung: " + d)
        L.append("Adresse: " + c.street())
        L.append("Ort: " + c.city())
        L.append("PLZ: " + c.plz())
        L.append("Land: " + region(c.o))
        ph = c.phone()
        if ph:
            L.append("Dienstlich: " + ph if r.random() < 0.5 else "Telefon (dienstlich): " + ph)
        fx = c.fax()
        if fx:
            L.append("Fax: " + fx)
        w = c.web()
        if w:
            L.append("Webseite: " + w)
    elif style == "apple":
        if p:
            L.append(pers_str(p))
            if r.random() < 0.5:
                L.append(r.choice(ROLES))
        L.append(co)
        L.append("")
        ph = c.phone()
        if ph:
            L += [r.choice(["Arbeit", "geschäftlich", "Büro"]), ph]
        fx = c.fax() if r.random() < 0.6 else ""
        if fx:
            L += [r.choice(["Fax (Arbeit)", "Fax geschäftlich"]), fx]
        if p and r.random() < 0.4:
            L += ["mobil", c.mobile()]
        em = c.email(0.2)
        if em:
            L += [r.choice(["Arbeit", "E-Mail"]), em]
        w = c.web() if r.random() < 0.5 else ""
        if w:
            L += ["Homepage", w]
        L += [r.choice(["Arbeit", "Geschäftlich", "Adresse (Arbeit)"]), c.street(), c.plzort(), region(c.o)]
    else:
        if p:
            L.append(pers_str(p, anrede=False))
            L.append(r.choice(ROLES) + " · " + co)
        else:
            L.append(co)
        L.append(r.choice(["Kontakt bearbeiten", "Zu Favoriten hinzufügen  Bearbeiten", "E-Mail senden  Chat  Anrufen"]))
        L.append("Kontaktinformationen")
        em = c.email()
        if em:
            L += ["E-Mail", em]
        ph = c.phone()
        if ph:
            L += ["Geschäftlich", ph]
        if p and r.random() < 0.4:
            L += ["Mobil", c.mobile()]
        if p:
            L += ["Firma", co]
        L += ["Geschäftsadresse", f"{c.street()}\n{c.plzort()}", region(c.o)]
    if p and p["show_anrede"] and style in ("outlook_web",):
        c.f["Anrede_AP1"] = ""
    return "\n".join(L)


def L_invoice(c):
    r = c.r
    L = []
    doc = r.choice(["Rechnung", "Lieferschein", "Auftragsbestätigung", "Gutschrift", "Angebot"])
    L.append(r.choice([f"{doc}\t\tNr. {r.choice(['RE', 'LS', 'AB', 'AN'])}-2024-{r.randint(100, 9999):04d}", doc.upper(), doc]))
    L.append("")
    L.append(r.choice(["Rechnungsadresse:", "Lieferanschrift", "Empfänger:", "Rechnungsempfänger", "Lieferadresse:", ""]))
    co = c.company()
    has_p = r.random() < 0.6
    pform = r.choice(["zhd", "herrn_line", "attn", "after", "zuhaenden"])
    if has_p and pform == "herrn_line":
        p = c.person(anrede_p=1.0, titel_p=0.35)
        L.append(co)
        L.append("Herrn" if p["anrede"] == "Herr" else "Frau")
        L.append(pers_str(p, anrede=False))
    else:
        L.append(co)
        if " - " in co and r.random() < 0.3:
            pass
        if r.random() < 0.15:
            d = r.choice(DEPTS)
            L.append(d)
            c.f["FirmenBez2"] = d
        if has_p:
            p = c.person(anrede_p=0.9, titel_p=0.35)
            if pform == "zhd":
                L.append("z. Hd. " + pers_str(p, herrn=True))
            elif pform == "zuhaenden":
                L.append("zu Händen " + pers_str(p, herrn=r.random() < 0.5))
            elif pform == "attn":
                L.append("Attn.: " + pers_str(p))
            else:
                L.append(pers_str(p, herrn=True))
    L.append(c.street())
    L.append(c.plzort(0.35 if c.o["land"] != "D" else 0.15))
    if c.o["land"] != "D" or r.random() < 0.1:
        L.append(c.country_word().upper() if r.random() < 0.6 else c.country_word())
    L.append("")
    meta = [f"Kundennummer: {r.randint(10000, 99999)}", f"Datum: {r.randint(1, 28):02d}.{r.randint(1, 12):02d}.2024",
            f"Bestellung vom {r.randint(1, 28)}.{r.randint(1, 12)}.2024", f"Ihre USt-IdNr.: {'DE' if c.o['land'] == 'D' else 'ATU'}{r.randint(10000000, 99999999)}",
            "Zahlbar innerhalb 14 Tagen ohne Abzug.", "Pos.\tMenge\tBezeichnung\tEinzelpreis\tGesamt\n1\t2\tWartungsvertrag 2024\t450,00 €\t900,00 €"]
    r.shuffle(meta)
    L += meta[:r.randint(1, 4)]
    if r.random() < 0.3:
        ph = c.phone()
        if ph:
            L.append("Tel. Empfänger: " + ph)
    return "\n".join(L)


def L_webfooter(c):
    r = c.r
    L = []
    if r.random() < 0.4:
        L += [r.choice(COOKIE), ""]
    co = c.company()
    form = r.choice(["oneline", "columns", "columns", "copyright"])
    if form in ("oneline", "copyright"):
        bits = [c.street(), c.plzort(0.1)]
        ph = c.phone() if r.random() < 0.7 else ""
        if ph:
            bits.append(r.choice(["Tel. ", "T ", "Telefon ", "☎ "]) + ph)
        fx = c.fax() if r.random() < 0.3 else ""
        if fx:
            bits.append(r.choice(["Fax ", "F "]) + fx)
        em = c.email() if r.random() < 0.6 else ""
        if em:
            bits.append(em)
        sep = r.choice([" · ", " | ", " – ", ", "])
        if form == "copyright":
            L.append(f"© {r.randint(2019, 2025)} {co}" + sep + sep.join(bits))
        else:
            L.append(co + sep + sep.join(bits))
        L.append(r.choice(["Impressum | Datenschutz | AGB | Cookie-Einstellungen", "Impressum  Datenschutz  Barrierefreiheit  Kontakt",
                           "Impressum · Datenschutzerklärung · Sitemap"]))
    else:
        cols = []
        k1 = [r.choice(["Kontakt", "Anschrift", "So finden Sie uns", "Adresse"]), co, c.street(), c.plzort(0.1)]
        ph = c.phone()
        if ph:
            k1.append(r.choice(["Tel.: ", "Telefon ", "T: ", ""]) + ph)
        fx = c.fax() if r.random() < 0.5 else ""
        if fx:
            k1.append(r.choice(["Fax: ", "Fax\n", "F: "]) + fx)
        em = c.email() if r.random() < 0.7 else ""
        if em:
            k1.append(em)
        cols.append("\n".join(k1))
        cols.append(r.choice(["Links\nImpressum\nDatenschutz\nKarriere", "Service\nFAQ\nDownloads\nPresse", "Rechtliches\nImpressum\nDatenschutz\nAGB"]))
        if r.random() < 0.6:
            cols.append(r.choice(["Folgen Sie uns\nFacebook  Instagram  LinkedIn", "Newsletter\nJetzt anmelden", "Öffnungszeiten\n" + hours(r)]))
        if r.random() < 0.3:
            cols.insert(0, r.choice(["Über uns\nSeit 1987 Ihr Partner in der Region.", "Navigation\nStartseite\nLeistungen\nTeam"]))
        L.append("\n\n".join(cols))
        if r.random() < 0.5:
            L.append(f"\n© {r.randint(2019, 2025)} " + r.choice(["Alle Rechte vorbehalten.", co]))
    if r.random() < 0.3:
        L.append(r.choice(["Nach oben ↑", "Zurück zum Seitenanfang"]))
    return "\n".join(L)


def L_chat(c):
    r = c.r
    me, other = r.sample(["Jan", "Lena", "Tobi", "Sarah", "Mehmet", "Kathi", "Chris", "Uwe"], 2)
    style = r.choice(["bracket", "whatsapp", "teams", "slack"])
    def head(who, t):
        if style == "bracket":
            return f"[{t}] {who}: "
        if style == "whatsapp":
            return f"[{r.randint(1, 28)}.{r.randint(1, 12):02d}.24, {t}:{r.randint(10, 59)}] {who}: "
        if style == "slack":
            return f"{who}  {t} Uhr\n"
        return f"{who} {t}\n"
    t = f"{r.randint(8, 17)}:{r.randint(10, 59)}"
    L = [head(other, t) + r.choice(["hast du die Adresse von denen?", "wohin soll das Paket nochmal?", "wer war nochmal der Lieferant?", "Adresse für die Rechnung?"])]
    intro = r.choice(["klar, hier:", "hier 👇", "Moment…", "das ist die:", "Rechnung an:"])
    co = c.company()
    st, pz = c.street(), c.plzort(0.1)
    emo = r.choice(["", " 👍", " 🙂", " 📦", " ✅"])
    form = r.random()
    bits = [co, st, pz]
    ph = c.phone() if r.random() < 0.5 else ""
    if form < 0.5:
        msg = intro + "\n" + "\n".join(bits) + ("\nTel " + ph if ph else "") + emo
    else:
        msg = intro + " " + ", ".join(bits) + (r.choice([", Tel. ", " – Telefon ", " ☎️ "]) + ph if ph else "") + emo
    if r.random() < 0.35:
        p = c.person(anrede_p=1.0, titel_p=0.2)
        msg += "\n" + r.choice(["Ansprechpartner ist ", "z. Hd. ", "zu Händen "]) + pers_str(p, herrn=r.random() < 0.3)
    L.append(head(me, t) + msg)
    if r.random() < 0.6:
        L.append(head(other, t) + r.choice(["danke!", "👍", "super, merci", "perfekt 🙏"]))
    return "\n".join(L)


LAYOUTS = [("searchhit", L_searchhit, 56), ("mapcard", L_mapcard, 55), ("directory", L_directory, 54),
           ("imprint_de", L_imprint_de, 55), ("imprint_at", L_imprint_at, 52), ("contactpage", L_contactpage, 55),
           ("webform", L_webform, 56), ("profile", L_profile, 52), ("tsvrow", L_tsvrow, 55), ("csvrow", L_csvrow, 50),
           ("signature", L_signature, 55), ("vcard", L_vcard, 52), ("mailcard", L_mailcard, 52), ("invoice", L_invoice, 53),
           ("webfooter", L_webfooter, 52), ("chat", L_chat, 50)]


# ---------------------------------------------------------------- non-address texts
FOREIGN = [
    "Trattoria Da Gino S.r.l.\nVia Roma 12\n00184 Roma RM\nItalia\nTel. +39 06 4823 1190",
    "Bakehouse & Co Ltd\n14 Market Street\nManchester M1 1PT\nUnited Kingdom",
    "Librairie du Pont SARL, 8 rue de la Paix, 75002 Paris, France – Tél. 01 42 60 33 11",
    "Northwind Traders Inc.\n1200 Pine Street, Suite 400\nSeattle, WA 98101\nUSA",
    "Bakkerij Jansen B.V.\nKerkstraat 21\n1017 GB Amsterdam\nNederland",
    "Hotel Sol y Mar S.L.\nCalle Mayor 45\n28013 Madrid\nEspaña\n+34 91 555 12 34",
    "Nordisk Design ApS · Vesterbrogade 41 · 1620 København V · Danmark",
    "Kawiarnia Pod Lipą Sp. z o.o.\nul. Długa 17\n31-147 Kraków\nPolska",
    "Café Central s.r.o., Národní 9, 110 00 Praha 1, Česká republika",
    "Fjordline Reiser AS\nBryggen 5\n5003 Bergen\nNorge",
]


def non_address(rng, orgs):
    texts = []
    # several firms in one list
    for i in range(12):
        sel = rng.sample(orgs, rng.randint(2, 4))
        form = rng.random()
        if form < 0.4:
            t = "\n\n".join(f"{j + 1}. {o['company']}\n{o['street']}\n{o['postcode']} {o['city']}" for j, o in enumerate(sel))
        elif form < 0.7:
            t = "Firma\tStraße\tPLZ\tOrt\n" + "\n".join(f"{o['company']}\t{o['street']}\t{o['postcode']}\t{o['city']}" for o in sel)
        else:
            t = "Teilnehmende Einrichtungen: " + "; ".join(f"{o['company']} ({o['city']})" for o in sel) + "."
        texts.append(("noaddr_web", t))
    news = ["Die Stadtwerke kündigten am Dienstag an, die Preise für Fernwärme zum 1. Januar um 4,5 Prozent zu erhöhen. Betroffen sind rund 12.000 Haushalte.",
            "Berlin (dpa) – Der Bundestag hat am Donnerstag das Gesetz zur Modernisierung des Registerrechts beschlossen. Es soll 2026 in Kraft treten.",
            "Wien – Die Wiener Linien verlängern die U2 bis 2030. Die Bauarbeiten in der Landesgerichtsstraße beginnen im Frühjahr.",
            "Das Unternehmen mit Sitz in München meldete für das dritte Quartal einen Umsatz von 12,4 Millionen Euro, ein Plus von 8 %.",
            "Die Messe findet vom 12. bis 15. März statt. Tickets gibt es ab 19 Euro, ermäßigt 12 Euro. Einlass ab 9 Uhr.",
            "Laut Statistik stieg die Zahl der Neugründungen in Österreich 2023 um 3 % auf rund 42.000."]
    for t in news:
        texts.append(("noaddr_web", t))
    texts += [("noaddr_web", "Öffnungszeiten\nMontag\t08:00–17:00\nDienstag\t08:00–17:00\nMittwoch\t08:00–12:00\nDonnerstag\t08:00–18:00\nFreitag\t08:00–13:00\nSamstag\tGeschlossen\nSonntag\tGeschlossen"),
              ("noaddr_web", "Wir verwenden Cookies, um Inhalte zu personalisieren.\nAlle akzeptieren   Einstellungen   Ablehnen"),
              ("noaddr_web", "Artikel-Nr.\tBezeichnung\tMenge\tPreis\n10117\tSchraube M8x40\t200\t0,12 €\n80339\tMutter M8\t200\t0,05 €"),
              ("noaddr_web", "def parse(line):\n    plz, ort = line.split(' ', 1)\n    return {'plz': plz, 'ort': ort}\n\nprint(parse('10115 Berlin'))"),
              ("noaddr_web", "SELECT firma, plz, ort FROM kunden WHERE land = 'D' ORDER BY plz;"),
              ("noaddr_web", "Startseite › Produkte › Zubehör\nSortieren nach: Beliebtheit\n24 Artikel\nIn den Warenkorb"),
              ("noaddr_web", "Impressum | Datenschutz | AGB | Kontakt\n© 2024 Alle Rechte vorbehalten."),
              ("noaddr_web", "4,6 ★★★★★ (212)\nRestaurant · €€\nGeöffnet ⋅ Schließt um 22:00\nRoute planen  Speichern  Teilen"),
              ("noaddr_web", "IBAN: DE89 3704 0044 0532 0130 00\nBIC: COBADEFFXXX\nVerwendungszweck: Rechnung 2024-117"),
              ("noaddr_web", "Bestellnummer: 302-1234567-7654321\nVoraussichtliche Lieferung: Mittwoch, 14. Februar\nSendungsverfolgung"),
              ]
    for t in FOREIGN:
        texts.append(("noaddr_other", t))
    chats = ["[09:12] Jan: kommst du heute ins Büro?\n[09:13] Lena: nein, Homeoffice 🏠",
             "Tobi: Meeting verschoben auf 14 Uhr\nSarah: ok 👍",
             "Hallo zusammen,\nbitte denkt an die Zeiterfassung bis Freitag.\nDanke!\nKathi",
             "Einkaufsliste: Milch, Brot, 6 Eier, Tomaten, Kaffee",
             "Notiz: Oma anrufen, Geburtstag am 12.5.! Geschenk besorgen",
             "Passwort für das WLAN im Besprechungsraum: Sommer2024!",
             "Termin Zahnarzt Do 10:30, danach Apotheke",
             "Mit freundlichen Grüßen\n\nMax\n\nVon meinem iPhone gesendet",
             "Paket wurde zugestellt. Ablageort: Garage. Zeit: 14:32 Uhr.",
             "Reminder: Kündigungsfrist Handyvertrag endet am 30.06.",
             "Gesendet: Montag, 3. Juni 2024 10:14\nBetreff: AW: Angebot\nPasst, danke!",
             "Tel. 030 1234567 zurückrufen wegen Angebot",
             "Lieber Paul, danke für die Einladung! Wir kommen gerne am Samstag. Liebe Grüße, Anna",
             "TODO\n- Rechnung prüfen\n- Reisekosten einreichen\n- Urlaubsantrag"]
    for t in chats:
        texts.append(("noaddr_other", t))
    # a private person's address (not an organisation) is left out on purpose; fill up with more lists
    while len(texts) < 60:
        sel = rng.sample(orgs, 2)
        texts.append(("noaddr_web", "Filialen in Ihrer Nähe:\n" + "\n".join(f"• {o['street']}, {o['postcode']} {o['city']}" for o in sel)))
    return texts


# ---------------------------------------------------------------- assembly & checks
def squash(s):
    return "".join(s.split())


def check_truth(text, fields, skip, rid):
    t = squash(text).lower()
    for k, v in fields.items():
        if not v or k == "Land" or k in skip:
            continue
        if k == "Anrede_AP1":
            continue
        if squash(v).lower() not in t:
            raise SystemExit(f"id {rid}: field {k}={v!r} not found in text:\n{text}")


def build():
    rng = random.Random(SEED)
    orgs = load_orgs()
    extra = extra_orgs()
    records = []
    ctr = [0]
    def add(layout, is_addr, text, fields):
        ctr[0] += 1
        records.append({"id": ctr[0], "layout": layout, "address": is_addr, "text": text, "fields": fields})
    for name, fn, n in LAYOUTS:
        n_extra = 0 if name in ("chat",) else rng.randint(2, 5)
        if name == "imprint_at":
            pool = [o for o in orgs if o["land"] == "A"]
            n_extra = 8
        elif name == "imprint_de":
            pool = [o for o in orgs if o["land"] == "D"]
            n_extra = 0
        else:
            pool = orgs
        chosen = rng.sample(pool, n - n_extra) + rng.sample(extra, n_extra)
        rng.shuffle(chosen)
        for o in chosen:
            c = Cap(rng, o)
            text = fn(c)
            text = text.replace("\n\n\n", "\n\n")
            if name not in ("vcard", "tsvrow"):
                text = finish(rng, text, crlf_p=0.3 if name in ("signature", "mailcard", "invoice", "webform") else 0.15)
            check_truth(text, c.f, c.skip, ctr[0] + 1)
            add(name, True, text, c.f)
    for layout, t in non_address(rng, orgs):
        add(layout, False, finish(rng, t, crlf_p=0.2, trail_p=0.0), {k: "" for k in FIELDS})
    return records


def serialise(records):
    return "".join(json.dumps(r, ensure_ascii=False) + "\n" for r in records).encode("utf-8")


def main():
    data = serialise(build())
    if "--check" in sys.argv:
        assert data == serialise(build()), "not deterministic"
        ids = set()
        for line in data.decode("utf-8").splitlines():
            r = json.loads(line)
            assert list(r) == ["id", "layout", "address", "text", "fields"]
            assert list(r["fields"]) == FIELDS
            assert r["id"] not in ids
            ids.add(r["id"])
        print("check ok:", len(ids), "records, deterministic")
    out = os.path.join(HERE, "corpus.jsonl")
    tmp = out + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, out)
    print("wrote", out)


if __name__ == "__main__":
    main()
