#!/usr/bin/python3
"""Author L: address captures in running text (snippets, mails, notices, chats ...).

Usage: /usr/bin/python3 generate.py            -> writes corpus.jsonl (atomically)
       /usr/bin/python3 generate.py --check    -> also checks same seed gives same bytes
"""
import json, os, random, re, sys, hashlib

SEED = 12000
K = 1
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = "/work/shared/data/organisations.jsonl"
KEYS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1", "Ansprechpartner1",
        "Strasse", "plz", "Ort", "Land", "Telefon", "Fax", "Email", "Internet"]
NB = "\u00a0"

GIVEN_M = ["Thomas", "Michael", "Andreas", "Stefan", "Markus", "Jürgen", "Klaus", "Wolfgang", "Peter", "Christian",
           "Florian", "Lukas", "Matthias", "Johann", "Georg", "Bernhard", "Tobias", "Jan", "Martin", "Franz"]
GIVEN_F = ["Sabine", "Claudia", "Andrea", "Petra", "Julia", "Katharina", "Anna", "Monika", "Birgit", "Susanne",
           "Lena", "Sophie", "Elisabeth", "Maria", "Christina", "Karin", "Verena", "Nicole", "Ulrike", "Theresa"]
SURN = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Hoffmann", "Schulz",
        "Gruber", "Huber", "Bauer", "Wimmer", "Pichler", "Steiner", "Moser", "Hofer", "Leitner", "Berger",
        "Krüger", "Zimmermann", "Schwarz", "Lehmann", "Winkler", "Egger", "Brandstätter", "Obermayr", "Kühn", "Vogel"]
TITLES_D = ["Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dr. med.", "Dipl.-Betriebsw."]
TITLES_A = ["Mag.", "DI", "Ing.", "Dr.", "Mag. Dr.", "Prof. Mag."]

SWISS = [  # invented firms at real postcodes/places
    ("Alpenblick Treuhand AG", "Bahnhofstrasse 41", "8001", "Zürich", "CH", "+41 44 211 37 90", "info@alpenblick-treuhand.ch", "www.alpenblick-treuhand.ch"),
    ("Aareholz Schreinerei GmbH", "Monbijoustrasse 22", "3000", "Bern 9", "CH", "031 372 44 10", "werkstatt@aareholz.ch", "aareholz.ch"),
    ("Fachstelle Gewässerschutz", "Seftigenstrasse 264", "3084", "Wabern", "CH", "+41 58 469 51 11", "", ""),
    ("Rheinknie Logistik AG", "Hochstrasse 16", "4053", "Basel", "CH", "061 366 20 00", "kontakt@rheinknie-logistik.ch", "www.rheinknie-logistik.ch"),
    ("Pilatus Sanitär GmbH", "Haldenstrasse 7", "6006", "Luzern", "CH", "+41 41 418 60 60", "Info@pilatus-sanitaer.ch", ""),
    ("Bundesamt-Kantine Eichenhof", "Eichenweg 3", "3003", "Bern-Wabern", "CH", "+41 58 462 11 11", "", ""),
    ("Säntis Druck AG", "Rorschacher Strasse 150", "9000", "St. Gallen", "CH", "071 244 18 18", "auftrag@saentis-druck.ch", "www.saentis-druck.ch"),
    ("Vaduzer Vermögensverwaltung Anstalt", "Städtle 28", "9490", "Vaduz", "FL", "+423 232 55 40", "office@vvv-anstalt.li", "www.vvv-anstalt.li"),
    ("Schaaner Elektro AG", "Landstrasse 153", "9494", "Schaan", "FL", "+423 237 71 00", "elektro@schaaner.li", ""),
    ("Limmat Übersetzungen GmbH", "Löwenstrasse 29", "8001", "Zürich", "CH", "044 212 03 03", "Auftrag@limmat-uebersetzungen.ch", "limmat-uebersetzungen.ch"),
    ("Berner Oberland Reisen AG", "Höheweg 37", "3800", "Interlaken", "CH", "+41 33 826 53 00", "reisen@bo-reisen.ch", "www.bo-reisen.ch"),
    ("Triesenberger Holzbau Anstalt", "Dorfstrasse 24", "9497", "Triesenberg", "FL", "+423 262 19 19", "", "www.tb-holzbau.li"),
]


def load():
    rows = []
    with open(DATA, encoding="utf-8") as f:
        for i, line in enumerate(f):
            if i % 3 == K:
                rows.append(json.loads(line))
    return rows


# ---------------------------------------------------------------- phone rendering
def fmt_phone(rng, raw, land):
    raw = raw.strip()
    m = re.match(r"^\+(\d{2,3}) (\d+) (\d+)$", raw)
    if not m:
        return raw
    cc, area, rest = m.groups()
    if len(rest) > 4 and rng.random() < 0.35:
        cut = rng.choice([len(rest) - 2, len(rest) - 3, 3]) if len(rest) > 5 else len(rest) - 2
        restd = rest[:cut] + "-" + rest[cut:]
    elif len(rest) >= 6 and rng.random() < 0.25:
        restd = " ".join(rest[i:i + 2] for i in range(0, len(rest), 2))
    else:
        restd = rest
    style = rng.randrange(8)
    if style == 0:
        return "+%s %s %s" % (cc, area, restd)
    if style == 1:
        return "0%s %s" % (area, restd)
    if style == 2:
        return "0%s/%s" % (area, restd)
    if style == 3:
        return "+%s (0)%s %s" % (cc, area, restd)
    if style == 4:
        return "00%s %s %s" % (cc, area, restd)
    if style == 5:
        return "(0%s) %s" % (area, restd)
    if style == 6:
        return "+%s-%s-%s" % (cc, area, restd.replace(" ", ""))
    return "0%s - %s" % (area, restd)


def fmt_web(rng, web):
    w = web.strip()
    if not w:
        return ""
    r = rng.random()
    if r < 0.4:
        w = re.sub(r"^https?://", "", w)
    if r < 0.7:
        w = w.rstrip("/")
    return w


def fmt_mail(rng, mail):
    if mail and rng.random() < 0.12:
        return mail[0].upper() + mail[1:]
    return mail


# ---------------------------------------------------------------- record prep
class P:
    """One organisation with its rendered pieces; layouts mark what they print via use()."""

    def __init__(self, rng, org):
        self.rng = rng
        if isinstance(org, tuple):
            c, st, pc, city, land, ph, em, web = org
            self.company, self.street, self.plz, self.city, self.land = c, st, pc, city, land
            self.phone, self.fax, self.email, self.web = ph, "", fmt_mail(rng, em), web
        else:
            self.company = org["company"].strip()
            self.street = org["street"].strip()
            self.plz = org["postcode"].strip()
            self.city = org["city"].strip()
            self.land = "D" if org["country"] == "DE" else "A"
            self.phone = fmt_phone(rng, org["phone"], self.land) if org["phone"] else ""
            self.fax = fmt_phone(rng, org["fax"], self.land) if org["fax"] else ""
            self.email = fmt_mail(rng, org["email"].strip())
            self.web = fmt_web(rng, org["web"])
        # contact person
        fem = rng.random() < 0.5
        self.anrede = "Frau" if fem else "Herr"
        self.given = rng.choice(GIVEN_F if fem else GIVEN_M)
        self.sur = rng.choice(SURN)
        self.name = self.given + " " + self.sur
        r = rng.random()
        tl = TITLES_A if self.land == "A" else TITLES_D
        self.titel = rng.choice(tl) if r < 0.35 else ""
        self.f = {k: "" for k in KEYS}
        self.f["Land"] = self.land

    # postcode with optional prefix
    def pc(self, p=0.2):
        r = self.rng.random()
        if r < p:
            pre = {"D": ["D-", "D - ", "DE-", "D-"], "A": ["A-", "A - ", "AT-", "A-"],
                   "CH": ["CH-", "CH - "], "FL": ["FL-", "FL - "]}[self.land]
            return self.rng.choice(pre) + self.plz
        return self.plz

    def company_(self):
        self.f["Firmenbez1"] = self.company
        return self.company

    def street_(self):
        self.f["Strasse"] = self.street
        return self.street

    def city_(self, p=0.2, nb=0.08):
        self.f["plz"], self.f["Ort"] = self.plz, self.city
        sep = NB if self.rng.random() < nb else " "
        return self.pc(p) + sep + self.city

    def addr(self, sep=", ", p=0.2):
        return self.street_() + sep + self.city_(p)

    def phone_(self):
        if self.phone:
            self.f["Telefon"] = self.phone
        return self.phone

    def fax_(self):
        if self.fax:
            self.f["Fax"] = self.fax
        return self.fax

    def email_(self):
        if self.email:
            self.f["Email"] = self.email
        return self.email

    def web_(self):
        if self.web:
            self.f["Internet"] = self.web
        return self.web

    def contact(self, mode=None):
        """Render a contact person; mode picks the shape."""
        rng = self.rng
        if mode is None:
            mode = rng.randrange(6)
        t = (self.titel + " ") if self.titel else ""
        self.f["Ansprechpartner1"] = self.name
        self.f["Titel_AP1"] = self.titel
        if mode == 0:  # Frau Dr. Anna Huber
            self.f["Anrede_AP1"] = self.anrede
            return "%s %s%s" % (self.anrede, t, self.name)
        if mode == 1:  # Herrn ...
            self.f["Anrede_AP1"] = self.anrede
            a = "Herrn" if self.anrede == "Herr" else "Frau"
            return "%s %s%s" % (a, t, self.name)
        if mode == 2:  # no salutation
            return "%s%s" % (t, self.name)
        if mode == 3:  # name, role
            return "%s%s (%s)" % (t, self.name, rng.choice(["Geschäftsführung", "Personalabteilung", "Sekretariat",
                                                              "Vertrieb", "Leitung", "Pressestelle"]))
        if mode == 4:
            self.f["Anrede_AP1"] = self.anrede
            a = "Herrn" if self.anrede == "Herr" else "Frau"
            return "z. Hd. %s %s%s" % (a, t, self.name)
        self.f["Anrede_AP1"] = self.anrede
        return "%s %s%s" % (self.anrede, t, self.name)


LEGAL_F = ("GmbH", "AG", "KG", "mbH", "SE", "eG", "Aktiengesellschaft", "OG", "(haftungsbeschränkt)", "GmbH & Co. KG")
FIRST_N = ("Landratsamt", "Bundesamt", "Finanzamt", "Amt", "Bundesinstitut", "Institut", "Ministerium",
           "Bundesministerium", "Landesamt", "Bundeszentralamt", "Statistische Bundesamt")
FIRST_F = ("Bundesagentur", "Agentur", "Kammer", "Universität", "Hochschule", "Stiftung", "Gemeinde", "Stadt",
           "Bundesanstalt", "Anstalt", "Landesanstalt", "Kassenärztliche", "Wirtschaftskammer", "Arbeiterkammer",
           "Bundesnetzagentur", "Verbraucherzentrale", "Stadtverwaltung")
FIRST_M = ("Verein", "Verband", "Landkreis", "Bundesverband", "Landesverband")


def art(company, case="nom"):
    """German article for an organisation name, or "" when the name is better used without one."""
    c = company
    w = c.split()
    first = w[0] if w else ""
    if first in ("Die", "Der", "Das", "Den", "Dem"):
        return ""
    if first in FIRST_N:
        return {"nom": "das", "dat": "dem", "gen": "", "akk": "das"}[case]
    if first in FIRST_M or c.endswith("e.V.") or c.endswith("e. V."):
        return {"nom": "der", "dat": "dem", "gen": "", "akk": "den"}[case]
    if first in FIRST_F or any(c.endswith(x) for x in LEGAL_F):
        return {"nom": "die", "dat": "der", "gen": "der", "akk": "die"}[case]
    return ""


def withart(company, case="nom", cap=False):
    a = art(company, case)
    if not a:
        return company
    return (a.capitalize() if cap else a) + " " + company


def bei(company):
    a = art(company, "dat")
    return {"dem": "beim ", "der": "bei der "}.get(a, "bei ") + company


def lines(rng, segs):
    nl = "\r\n" if rng.random() < 0.3 else "\n"
    return nl.join(segs)


def slug(company):
    s = company.lower()
    for a, b in [("ä", "ae"), ("ö", "oe"), ("ü", "ue"), ("ß", "ss")]:
        s = s.replace(a, b)
    s = re.sub(r"[^a-z0-9]+", "-", s).strip("-")
    return s[:40] or "firma"


def webhost(p, pre=""):
    h = host(p)
    if not p.f["Internet"]:
        p.f["Internet"] = pre + h
    return h


def host(p):
    if p.web:
        return re.sub(r"^https?://", "", p.web).rstrip("/").split("/")[0]
    if p.email and "@" in p.email:
        return "www." + p.email.split("@")[1].lower()
    return "www.%s.%s" % (slug(p.company)[:20], {"D": "de", "A": "at", "CH": "ch", "FL": "li"}[p.land])


DATES = ["12.03.2024", "3. Mai 2023", "vor 2 Tagen", "17.11.2025", "22. Jan. 2024", "vor 5 Std.", "08.09.2022",
         "1. Okt. 2025"]


# ---------------------------------------------------------------- layouts
def L_serp_g(rng, p):
    """Search engine result, engine style 1: title, breadcrumb URL, date — snippet with … cuts."""
    h = webhost(p, "https://")
    title = rng.choice(["Kontakt – %s", "Impressum | %s", "%s – Startseite", "Anfahrt & Kontakt - %s",
                        "%s: Adresse, Öffnungszeiten"]) % p.company
    crumb = "https://%s › %s" % (h, rng.choice(["kontakt", "impressum", "ueber-uns › standort", "service › kontakt"]))
    s = rng.randrange(5)
    if s == 0:
        snip = "%s · … %s, %s. Tel. %s …" % (rng.choice(DATES), p.company_(), p.addr(), p.phone_() if p.phone else "")
        if not p.phone:
            snip = "%s · … %s, %s …" % (rng.choice(DATES), p.company, p.addr())
    elif s == 1:
        snip = "Sie erreichen %s unter %s in %s. Telefon: %s · E-Mail: %s" % (
            p.company_(), p.street_(), p.city_(), p.phone_() or "–", p.email_() or "–")
    elif s == 2:
        snip = "%s. Anschrift: %s. E-Mail: %s …" % (p.company_(), p.addr(), p.email_() or "siehe Website")
    elif s == 3:
        snip = "… Die Postanschrift lautet %s, %s, %s. Fax %s." % (p.company_(), p.street_(), p.city_(),
                                                                 p.fax_() or "nicht vorhanden")
    else:
        snip = "Kontakt. %s %s %s Tel.: %s ..." % (p.company_(), p.street_(), p.city_(), p.phone_() or "")
    segs = [title, crumb, snip]
    if rng.random() < 0.3:
        segs.insert(0, p.company if rng.random() < 0.5 else h)
    return lines(rng, segs)


def L_serp_b(rng, p):
    """Search engine result, engine style 2: URL first, bold title, snippet; sometimes a side info box."""
    h = webhost(p)
    url = rng.choice(["https://%s/kontakt", "%s/impressum", "https://%s/de/ueber-uns"]) % h
    title = rng.choice(["%s - Impressum", "So finden Sie %s", "%s | Kontakt", "Über uns - %s"]) % p.company
    s = rng.randrange(4)
    if s == 0:
        snip = "%s — %s, %s | %s | %s" % (rng.choice(DATES), p.company_(), p.addr(" · "),
                                        "Tel " + p.phone_() if p.phone else "", p.email_() or "")
    elif s == 1:
        snip = "%s ist unter der Adresse %s zu finden. Rufen Sie uns an: %s" % (
            withart(p.company_(), "nom", True), p.addr(), p.phone_() or "—")
    elif s == 2:
        snip = "Adresse: %s, %s; Telefon: %s; Web: %s" % (p.street_(), p.city_(), p.phone_() or "k. A.",
                                                        p.web_() or h)
        p.f["Firmenbez1"] = p.company
    else:
        snip = "… finden Sie uns in %s. %s, %s – Fax: %s; Mail: %s" % (p.city, p.company_(), p.addr(),
                                                                     p.fax_() or "—", p.email_() or "—")
    segs = [url, title, snip]
    if s == 2:
        segs = [title, url, snip]
    return lines(rng, segs)


def L_mail(rng, p):
    """Sentences in an e-mail body."""
    greet = rng.choice(["Hallo Jan,", "Hi Sandra,", "Liebe Kolleginnen und Kollegen,", "Sehr geehrte Damen und Herren,",
                        "Servus Michi,", "Guten Morgen,"])
    s = rng.randrange(5)
    if s == 0:
        body = "wie besprochen hier die Adresse für die Rechnung: %s, %s. Bitte an %s adressieren." % (
            p.company_(), p.addr(), p.contact())
    elif s == 1:
        body = "die Unterlagen gehen bitte an %s, %s, %s. Rückfragen gern unter %s oder per Mail an %s." % (
            withart(p.company_(), "akk"), p.street_(), p.city_(), p.phone_() or "der Zentrale",
            p.email_() or "die Sachbearbeitung")
    elif s == 2:
        body = "unser neuer Lieferant ist %s (%s). Die sitzen in %s, %s; Ansprechpartner ist %s." % (
            p.company_(), p.web_() or "keine Website", p.street_(), p.city_(), p.contact(rng.choice([0, 2])))
    elif s == 3:
        body = "ich war heute %s in %s, %s. Tel.: %s, Fax: %s." % (
            bei(p.company_()), p.city_(), p.street_(), p.phone_() or "–", p.fax_() or "–")
    else:
        body = "kannst du bitte das Paket an folgende Anschrift schicken?\n\n%s\n%s\n%s\n\nDanke!" % (
            p.company_(), p.street_(), p.city_())
        if rng.random() < 0.5:
            body = body.replace("\n%s\n" % p.street, "\n%s\n%s\n" % (p.contact(rng.choice([1, 4])), p.street), 1)
    end = rng.choice(["Viele Grüße\nAnja", "LG Tom", "Beste Grüße", "Danke & Gruß\nM. Kraus", ""])
    return lines(rng, [greet, "", body, "", end]).rstrip()


def L_event(rng, p):
    """Event announcement: Veranstaltungsort / Treffpunkt in running text."""
    ev = rng.choice(["Infoabend", "Fachtagung Digitalisierung", "Sommerfest", "Betriebsbesichtigung",
                     "Workshop „Barrierefreiheit“", "Jahreshauptversammlung", "Netzwerktreffen"])
    date = rng.choice(["Donnerstag, 14. März, 18:00 Uhr", "am 5.6. ab 9:30 Uhr", "Freitag, 20. September 2025, 14 Uhr",
                       "Samstag 10–16 Uhr"])
    s = rng.randrange(5)
    if s == 0:
        t = "%s – %s\nVeranstaltungsort: %s, %s, %s\nAnmeldung bis eine Woche vorher an %s." % (
            ev, date, p.company_(), p.street_(), p.city_(), p.email_() or "das Sekretariat")
    elif s == 1:
        t = "Treffpunkt ist %s, %s in %s. Für Rückfragen: %s (%s)." % (
            withart(p.company_(), "nom"), p.street_(), p.city_(), p.contact(rng.choice([0, 2])),
            p.phone_() or "über die Zentrale")
        t = "%s, %s\n%s" % (ev, date, t)
    elif s == 2:
        t = "Unser %s findet %s statt, diesmal %s (%s, %s). Parkplätze sind vorhanden." % (
            ev, date, ("in den Räumen der " + p.company_()) if art(p.company, "gen") else ("bei " + p.company_()), p.street_(), p.city_())
    elif s == 3:
        t = "📅 %s\n📍 %s, %s · %s\n☎️ %s\nEintritt frei!" % (
            date, p.company_(), p.street_(), p.city_(), p.phone_() or "Anmeldung nicht nötig")
        t = ev + "\n" + t
    else:
        t = "Einladung zum %s\n\nWann: %s\nWo: %s\n%s\n%s\n\nRSVP: %s" % (
            ev, date, p.company_(), p.street_(), p.city_(p=0.4), p.email_() or p.web_() or "telefonisch")
    if s in (0, 4) and rng.random() < 0.5:
        t += "\nOrganisation vor Ort: %s" % p.contact(rng.choice([0, 2, 3]))
    return t.replace("\n", "\r\n") if rng.random() < 0.25 else t


def L_jobad(rng, p):
    """Job advert closing paragraph."""
    job = rng.choice(["Sachbearbeiter*in Buchhaltung", "IT-Administrator (m/w/d)", "Auszubildende zur Kauffrau für "
                      "Büromanagement", "Projektleitung Hochbau (w/m/d)", "Referent*in Öffentlichkeitsarbeit"])
    s = rng.randrange(4)
    if s == 0:
        t = ("Haben wir Ihr Interesse geweckt? Dann senden Sie Ihre Bewerbung bis zum 31.01. an %s, %s, %s, "
             "%s, %s.") % (withart(p.company_(), "akk"), p.contact(1), p.street_(), p.city_(),
                          p.email_() or "gern auch per Post")
    elif s == 1:
        t = ("Bewerbungen an die folgende Anschrift:\n%s\n%s\n%s\n%s\nFragen beantwortet Ihnen %s unter "
             "Tel. %s.") % (p.company_(), "Personalabteilung", p.street_(), p.city_(p=0.35),
                            p.contact(rng.choice([0, 2])), p.phone_() or "der Zentrale")
        p.f["FirmenBez2"] = "Personalabteilung"
    elif s == 2:
        t = "Wir freuen uns auf Ihre Unterlagen! %s · %s · %s · %s" % (
            p.company_(), p.street_(), p.city_(), p.email_() or p.web_() or p.phone_())
    else:
        t = ("Ihre aussagekräftige Bewerbung richten Sie bitte – gern per E-Mail an %s – an %s in %s, "
             "%s. Weitere Infos: %s") % (p.email_() or "uns", p.company_(), p.street_(), p.city_(), p.web_() or "—")
    return "Stellenangebot: %s\n\n%s" % (job, t)


def L_notice(rng, p):
    """Legal or official notice with the competent body in a sentence."""
    s = rng.randrange(4)
    topic = rng.choice(["Widersprüche", "Beschwerden", "Anträge auf Akteneinsicht", "Auskunftsersuchen nach Art. 15 "
                        "DSGVO", "Fundsachen"])
    if s == 0:
        t = "Zuständig ist %s, %s, %s. %s sind schriftlich dort einzureichen." % (
            withart(p.company_(), "nom"), p.street_(), p.city_(p=0.3), topic)
    elif s == 1:
        t = ("Rechtsbehelfsbelehrung: Gegen diesen Bescheid kann innerhalb eines Monats Widerspruch erhoben werden. "
             "Der Widerspruch ist bei %s, %s, %s schriftlich oder zur Niederschrift einzulegen.") % (
            p.company_(), p.street_(), p.city_())
    elif s == 2:
        t = "%s richten Sie bitte an: %s – %s – %s (Tel. %s, Fax %s)." % (
            topic, p.company_(), p.street_(), p.city_(), p.phone_() or "—", p.fax_() or "—")
        if rng.random() < 0.6:
            t += " Sachbearbeitung: %s." % p.contact(rng.choice([0, 2, 3]))
    else:
        t = ("Verantwortliche Stelle im Sinne der DSGVO ist %s mit Sitz in %s, %s. Sie erreichen die "
             "Datenschutzbeauftragte unter %s.") % (p.company_(), p.street_(), p.city_(), p.email_() or p.phone_()
                                                   or "der Postanschrift")
    return t


def L_news(rng, p):
    """News or blog paragraph."""
    s = rng.randrange(4)
    place = p.city
    if s == 0:
        t = ("%s (dpa/lnw) – %s hat am Montag neue Räume bezogen. Der neue Sitz (%s, %s) soll "
             "bis Jahresende voll ausgelastet sein, teilte eine Sprecherin mit.") % (
            place.upper(), p.company_(), p.street_(), p.city_(p=0))
    elif s == 1:
        t = ("Wer sich selbst ein Bild machen will: %s öffnet am Samstag die Türen. Adresse: %s, %s. Mehr unter "
             "%s.") % (withart(p.company_(), "nom", True), p.street_(), p.city_(),
                       p.web_() or "den üblichen Kanälen")
    elif s == 2:
        t = ("Ich hatte letzte Woche einen Termin %s (%s, %s) und war positiv überrascht. Die Kontaktdaten für "
             "euch: %s / %s") % (bei(p.company_()), p.street_(), p.city_(), p.phone_() or "–",
                                 p.email_() or "–")
    else:
        t = ("Infokasten\n%s\n%s, %s\nTelefon %s\n%s") % (p.company_(), p.street_(), p.city_(),
                                                          p.phone_() or "–", p.web_() or p.email_())
        if rng.random() < 0.6:
            t += "\nAnsprechperson: " + p.contact(rng.choice([0, 2]))
    return t


def L_review(rng, p):
    """Review on a rating site or a map place card with reviews around."""
    stars = rng.choice(["★★★★★", "★★★★☆", "★★☆☆☆", "4,6 ★ (128)", "3,9 (57 Rezensionen)"])
    s = rng.randrange(3)
    if s == 0:
        t = "%s\n%s\n%s\n%s · %s\nRoute planen\n\n„Sehr freundliche Beratung, komme gern wieder.“" % (
            p.company_(), stars, rng.choice(["Versicherungsagentur", "Behörde", "Verein", "Unternehmen"]),
            p.street_(), p.city_())
    elif s == 1:
        t = ("%s Bewertung von Karin S.: Bin zu %s in %s in %s gefahren, Termin war pünktlich. "
             "Telefonisch (%s) gut erreichbar.") % (stars, withart(p.company_(), "dat"), p.street_(),
                                                     p.city_(p=0), p.phone_() or "leider schlecht")
        t = t.replace("zu dem ", "zum ").replace("zu der ", "zur ")
    else:
        t = "⭐ %s – %s\nAdresse:" + rng.choice([" ", "\t", "\n"]) + "%s, %s\nWebsite:\t%s\nHilfreich (3)   Melden"
        t = t % (
            stars, p.company_(), p.street_(), p.city_(), p.web_() or webhost(p))
    return t


def L_chat(rng, p):
    """Messenger messages around an address."""
    who = rng.choice(["Jan", "Steffi", "Mario", "Lisa", "Chef", "Kathi"])
    s = rng.randrange(4)
    if s == 0:
        t = "[11:40] %s: hier die adresse 👉 %s, %s, %s 👍\n[11:41] Du: danke!" % (
            who, p.company_(), p.street_(), p.city_())
        if rng.random() < 0.5:
            t += "\n[11:42] %s: frag nach %s" % (who, p.contact(rng.choice([0, 2])))
    elif s == 1:
        t = "%s, [14.02.2025 09:12]\nTermin morgen 10 Uhr %s\n%s\n%s\nTel %s 📞" % (
            who, bei(p.company_()), p.street_(), p.city_(p=0), p.phone_() or "hab ich nicht")
    elif s == 2:
        t = "%s: Lieferadresse ist %s – %s – %s, z. Hd. %s\n%s: ok 👌" % (
            who, p.company_(), p.street_(), p.city_(), p.contact(2), "Du")
    else:
        t = "%s 16:03\nkannst du %s anrufen? %s\nsitzen in %s %s\n%s" % (
            who, p.company_(), p.phone_() or "nr. schick ich gleich", p.city_(p=0), p.street_(),
            p.email_() or "😊")
    return t


def L_minutes(rng, p):
    """Meeting minutes, TOP item with address."""
    top = rng.randrange(2, 9)
    s = rng.randrange(3)
    if s == 0:
        t = ("TOP %d: Auftragsvergabe\nDer Zuschlag geht an %s, %s, %s. Kontaktperson dort ist %s, Tel. %s. "
             "Beschluss einstimmig.") % (top, withart(p.company_(), "akk"), p.street_(), p.city_(),
                                         p.contact(rng.choice([0, 2, 3])), p.phone_() or "folgt")
    elif s == 1:
        t = ("%d. Nächste Sitzung\nDie nächste Sitzung findet %s statt (%s, %s). Protokoll: A. Lenz") % (
            top, bei(p.company_()), p.street_(), p.city_())
    else:
        t = ("Protokoll der Besprechung vom 04.02.\nAnwesend: siehe Liste\n\n%d) Die Kooperation mit %s "
             "(%s; %s; %s) wird fortgesetzt. Ansprechpartner: %s.") % (
            top, p.company_(), p.street_(), p.city_(), p.email_() or p.web_() or "—", p.contact(0))
    return t


def L_oneline(rng, p):
    """One line with varying separators: ", ", "; ", " | ", " · ", " – ", " / "."""
    sep = rng.choice([", ", "; ", " | ", " · ", " – ", " / ", ". "])
    items = [p.company_(), p.street_(), p.city_(p=0.35)]
    if rng.random() < 0.45:
        items.insert(1, p.contact(rng.choice([0, 1, 2])))
    extra = []
    if p.phone and rng.random() < 0.75:
        extra.append(rng.choice(["Tel. ", "Tel.: ", "T ", "Telefon ", "☎ ", "", "fon "]) + p.phone_())
    if p.fax and rng.random() < 0.5:
        extra.append(rng.choice(["Fax ", "Fax: ", "F ", "Telefax "]) + p.fax_())
    if p.email and rng.random() < 0.6:
        extra.append(rng.choice(["", "E-Mail: ", "Mail ", "✉ "]) + p.email_())
    if p.web and rng.random() < 0.4:
        extra.append(p.web_())
    if rng.random() < 0.5:
        t = sep.join(items + extra)
    else:
        t = sep.join(items) + (". " + ", ".join(extra) + "." if extra else "")
    if rng.random() < 0.2:
        t = "  " + t + "  "
    return t


def L_orgafter(rng, p):
    """Address first, organisation after it ("…, 12345 Musterstadt, bei der Musterbau GmbH")."""
    s = rng.randrange(4)
    if s == 0:
        t = "Abholung: %s, %s, %s. Öffnungszeiten Mo–Fr 8–16 Uhr." % (p.street_(), p.city_(), bei(p.company_()))
    elif s == 1:
        t = "Die Übergabe erfolgt in %s in %s – das ist die Adresse von %s. Tel. vorab: %s" % (
            p.street_(), p.city_(), p.company_(), p.phone_() or "nicht nötig")
    elif s == 2:
        t = "📍 %s, %s (%s)\n%s" % (p.street_(), p.city_(), p.company_(), p.web_() or p.email_() or "")
        if rng.random() < 0.5:
            t = t.rstrip() + "\nfragt nach %s" % p.contact(rng.choice([0, 2]))
    else:
        t = "Lieferanschrift: %s / %s, Empfänger: %s, %s" % (
            p.street_(), p.city_(), p.company_(), p.contact(rng.choice([1, 4])))
    return t.rstrip()


def L_letter(rng, p):
    """Letter text: address window block plus a sentence; contact on own line (z. Hd., Attn., Herrn)."""
    segs = []
    if rng.random() < 0.5:
        segs.append(rng.choice(["Absender: M. Kraus · Lindenweg 2 · 04109 Leipzig", "Rücksendung an: Postfach 11 22"]))
        segs.append("")
    segs.append(p.company_())
    if rng.random() < 0.25 and len(p.company) < 40:
        dep = rng.choice(["Abteilung Einkauf", "Rechtsabteilung", "Kundenservice", "Poststelle"])
        segs.append(dep)
        p.f["FirmenBez2"] = dep
    if rng.random() < 0.75:
        mode = rng.randrange(4)
        c = p.contact(rng.choice([0, 1, 2]))
        if mode == 0:
            segs.append("z. Hd. " + c)
        elif mode == 1:
            segs += ["zu Händen", c]
        elif mode == 2:
            segs.append("Attn. " + c)
        else:
            p.f["Anrede_AP1"] = p.anrede
            t = (p.titel + " ") if p.titel else ""
            segs += ["Herrn" if p.anrede == "Herr" else "Frau", t + p.name]
    segs.append(p.street_())
    segs.append(p.city_(p=0.3))
    segs.append("")
    segs.append(rng.choice(["Ihr Schreiben vom 12.02.2025 – Kündigung", "Betreff: Auskunft nach Art. 15 DSGVO",
                             "Rechnung Nr. 2025-0417", "Sehr geehrte Damen und Herren,"]))
    return lines(rng, segs)


def L_forum(rng, p):
    """Forum or Q&A post with a quoted address."""
    s = rng.randrange(3)
    if s == 0:
        t = ("Re: Wohin mit der Kündigung?\n\nSchick sie per Einschreiben an %s, %s, %s – bei mir hat das geklappt. "
             "Alternativ Fax an %s.") % (p.company_(), p.street_(), p.city_(), p.fax_() or "die Zentrale")
    elif s == 1:
        t = ("Zitat von Gast_2231:\n> weiß jemand die Anschrift?\n\n%s\n%s\n%s\n%s") % (
            p.company_(), p.street_(), p.city_(p=0.4), ("Tel. " + p.phone_()) if p.phone else (p.email_() or ""))
    else:
        t = ("Die richtige Adresse ist übrigens nicht die aus dem Impressum, sondern %s, %s (%s). Mail geht an %s.") % (
            p.street_(), p.city_(), p.company_(), p.email_() or "niemanden, die antworten eh nicht")
        if rng.random() < 0.5:
            t += " Zuständig war bei mir %s." % p.contact(rng.choice([0, 2]))
    return t.rstrip()


LAYOUTS = [("serp_g", L_serp_g), ("serp_b", L_serp_b), ("mailsentence", L_mail), ("eventnotice", L_event),
           ("jobad", L_jobad), ("officialnotice", L_notice), ("newspara", L_news), ("review", L_review),
           ("messenger", L_chat), ("minutes", L_minutes), ("oneline", L_oneline), ("orgafter", L_orgafter),
           ("letterblock", L_letter), ("forumpost", L_forum)]


# ---------------------------------------------------------------- non-address texts
FOREIGN = [("Maison Lefèvre SARL", "12 rue de la Paix", "75002 Paris", "France"),
           ("Bright Tools Ltd", "221 Baker Street", "London NW1 6XE", "United Kingdom"),
           ("Studio Verdi S.r.l.", "Via Roma 14", "20121 Milano", "Italia"),
           ("Van Dijk B.V.", "Keizersgracht 120", "1015 CW Amsterdam", "Nederland"),
           ("Nordic Pulp AB", "Storgatan 5", "111 51 Stockholm", "Sverige"),
           ("Acme Widgets Inc.", "500 Market St", "San Francisco, CA 94105", "USA"),
           ("Kowalski Sp. z o.o.", "ul. Marszałkowska 10", "00-590 Warszawa", "Polska")]


def nonaddress(rng, orgs, i):
    s = i % 6
    if s == 0:
        a, b, c = rng.sample(orgs, 3)
        return "Teilnehmende Betriebe:\n1. %s, %s, %s %s\n2. %s, %s, %s %s\n3. %s, %s, %s %s" % tuple(
            x for o in (a, b, c) for x in (o["company"], o["street"], o["postcode"], o["city"]))
    if s == 1:
        f = rng.choice(FOREIGN)
        return "Our European office:\n%s\n%s\n%s\n%s" % f
    if s == 2:
        return rng.choice(["Öffnungszeiten\nMo–Do\t08:00–16:30\nFr\t08:00–12:00\nSa, So\tgeschlossen",
                           "Sprechzeiten: Mo, Mi 9–12 Uhr · Di, Do 14–18 Uhr · Fr nach Vereinbarung"])
    if s == 3:
        return rng.choice([
            "def parse(line):\n    street, city = line.split(\",\")\n    return street.strip(), city.strip()",
            "SELECT name, plz, ort FROM kunden WHERE plz LIKE '10%' ORDER BY ort;",
            "[11:02] Jan: bist du heute im büro?\n[11:05] Du: ja ab 13 uhr 👍\n[11:05] Jan: super, bis dann"])
    if s == 4:
        o = rng.choice(orgs)
        return ("%s (dpa) – Die Zahl der Insolvenzen ist im dritten Quartal um 12 Prozent gestiegen. Besonders "
                "betroffen seien kleine Betriebe, sagte ein Sprecher %s." % (o["city"].upper(), "der Kammer"))
    return rng.choice(["Notiz: Geschenk für Oma kaufen, Sonntag 15 Uhr Kaffee bei Tante Inge, Blumen nicht vergessen!",
                       "Meine neue Adresse: Lisa Wendt, Gartenweg 4, 2. OG links — bitte nicht mehr an die alte schicken 🙂",
                       "Kosten Q3: 12.480 € (Miete), 3.210 € (Strom), 980 € (Telefon) – Summe 16.670 €"])


def compact(s):
    return re.sub(r"[\s\u00a0]+", "", s).lower()


def check(rec):
    if not rec["address"]:
        assert all(v == "" for v in rec["fields"].values())
        return
    t = compact(rec["text"])
    for k, v in rec["fields"].items():
        if k == "Land" or not v:
            continue
        assert compact(v) in t, (rec["id"], k, v, rec["text"])


def build():
    rng = random.Random(SEED)
    orgs = load()
    order = list(range(len(orgs)))
    rng.shuffle(order)
    pos = 0
    recs = []
    for lid, fn in LAYOUTS:
        n = rng.randint(50, 58)
        for j in range(n):
            if rng.random() < 0.06:
                org = rng.choice(SWISS)
            else:
                org = orgs[order[pos % len(order)]]
                pos += 1
            p = P(rng, org)
            text = fn(rng, p)
            recs.append({"layout": lid, "address": True, "text": text, "fields": dict(p.f)})
    for i in range(60):
        recs.append({"layout": "noaddress", "address": False, "text": nonaddress(rng, orgs, i),
                     "fields": {k: "" for k in KEYS}})
    out = []
    for i, r in enumerate(recs, 1):
        rec = {"id": i, "layout": r["layout"], "address": r["address"], "text": r["text"], "fields": r["fields"]}
        check(rec)
        out.append(json.dumps(rec, ensure_ascii=False))
    return ("\n".join(out) + "\n").encode("utf-8")


def main():
    data = build()
    if "--check" in sys.argv:
        assert hashlib.sha256(build()).digest() == hashlib.sha256(data).digest(), "not deterministic"
        print("deterministic: ok")
    path = os.path.join(HERE, "corpus.jsonl")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    print("wrote", path, data.count(b"\n"), "records")


if __name__ == "__main__":
    main()
