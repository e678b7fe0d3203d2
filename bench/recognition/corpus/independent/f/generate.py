#!/usr/bin/python3
"""Author F: labelled captures of business addresses as users copy them.

Standard library only. Fixed seed 6000. Writes corpus.jsonl atomically.
Run:  /usr/bin/python3 generate.py            (writes corpus.jsonl)
      /usr/bin/python3 generate.py --check    (also checks determinism)
"""
import json
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get('KOLVARA_ORGANISATIONS', os.path.join(HERE, '../../../../../../shared/data/organisations.jsonl'))
K = 2
SEED = 6000
PER_LAYOUT = (50, 56)

KEYS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1",
        "Ansprechpartner1", "Strasse", "plz", "Ort", "Land", "Telefon", "Fax",
        "Email", "Internet"]

# ---------------------------------------------------------------- people
GIVEN_F = ["Anna", "Julia", "Katharina", "Sabine", "Petra", "Claudia", "Monika", "Lena",
           "Sophie", "Birgit", "Andrea", "Sandra", "Martina", "Elisabeth", "Stefanie",
           "Nicole", "Theresa", "Johanna", "Marlene", "Verena", "Ursula", "Christine"]
GIVEN_M = ["Thomas", "Michael", "Andreas", "Stefan", "Peter", "Markus", "Christian",
           "Martin", "Wolfgang", "Jürgen", "Florian", "Lukas", "Tobias", "Matthias",
           "Alexander", "Bernhard", "Georg", "Klaus", "Felix", "Johannes", "Dieter", "Franz"]
SURNAMES = ["Müller", "Schmidt", "Huber", "Gruber", "Wagner", "Bauer", "Becker", "Hoffmann",
            "Schulz", "Koch", "Richter", "Klein", "Wolf", "Pichler", "Moser", "Steiner",
            "Hofer", "Leitner", "Berger", "Fuchs", "Eder", "Schwarz", "Neumann", "Zimmermann",
            "Krüger", "Lehmann", "Brandstätter", "Auer", "Winkler", "Weiß", "Lang", "Haas",
            "Schneider", "Fischer", "Meyer", "Weber", "Wimmer", "Egger", "Kaiser", "Schuster"]
TITLES_D = ["Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm.", "Dr.-Ing.", "Dipl.-Kffr."]
TITLES_A = ["Mag.", "DI", "Ing.", "Dr.", "Mag. Dr.", "Mag.a", "MMag."]
ROLES = ["Leiterin Einkauf", "Sachbearbeiter Vertrieb", "Datenschutzbeauftragte",
         "Teamleiter Kundenservice", "Referentin Öffentlichkeitsarbeit", "Assistenz der Geschäftsführung",
         "Key Account Manager", "Projektleiterin", "Buchhaltung", "Leiter IT", "Office Management",
         "Sekretariat", "Abteilungsleiter Recht", "Sales Manager DACH"]
DEPTS = ["Abteilung Datenschutz", "Rechtsabteilung", "Personalabteilung", "Einkauf",
         "Buchhaltung / Kreditoren", "Kundenservice", "Referat Öffentlichkeitsarbeit",
         "Geschäftsstelle", "Zentrale Vergabestelle", "Abteilung Netze", "Poststelle",
         "Bereich Finanzen und Controlling"]

# ---------------------------------------------------------------- Swiss and Liechtenstein, composed
SWISS = [
    ("CH", "BICKEL Storenbau AG", "Badenerstrasse 141", "8004", "Zürich", "+41 44 242 17 80", "info@bickel-storen.ch", "www.bickel-storen.ch"),
    ("CH", "Aebischer & Partner Treuhand GmbH", "Bundesgasse 18", "3003", "Bern", "+41 31 312 44 10", "kontakt@aebischer-treuhand.ch", ""),
    ("CH", "Zollinger Haustechnik AG", "Seftigenstrasse 240", "3084", "Wabern", "+41 31 961 22 05", "", "zollinger-haustechnik.ch"),
    ("CH", "Genossenschaft Wohnen am Rhein", "Klybeckstrasse 55", "4057", "Basel", "+41 61 681 30 30", "verwaltung@wohnen-am-rhein.ch", "www.wohnen-am-rhein.ch"),
    ("CH", "Kessler Druck + Medien AG", "Bahnhofstraße 12", "8001", "Zürich", "+41 44 211 90 41", "Auftrag@kessler-druck.ch", ""),
    ("CH", "Schreinerei Imhof GmbH", "Luzernerstrasse 7", "6003", "Luzern", "+41 41 210 48 48", "imhof@schreinerei-imhof.ch", ""),
    ("CH", "Verein Ostschweizer Kulturtage", "Rorschacher Strasse 110", "9000", "St. Gallen", "", "sekretariat@kulturtage-ost.ch", "kulturtage-ost.ch"),
    ("CH", "Hürlimann Informatik AG", "Laupenstrasse 18", "3000", "Bern 9", "+41 31 330 15 15", "support@huerlimann-it.ch", "www.huerlimann-it.ch"),
    ("CH", "Brunner Transporte AG", "Industriestrasse 22", "3003", "Bern-Wabern", "+41 31 970 70 70", "dispo@brunner-transporte.ch", ""),
    ("CH", "Uidl Gartenbau GmbH", "Technikumstrasse 38", "8400", "Winterthur", "+41 52 213 66 20", "garten@uidl-gartenbau.ch", ""),
    ("FL", "Frommelt Treuhand Anstalt", "Städtle 28", "9490", "Vaduz", "+423 232 41 10", "office@frommelt-treuhand.li", "www.frommelt-treuhand.li"),
    ("FL", "Marxer Elektro AG", "Landstrasse 97", "9494", "Schaan", "+423 237 50 50", "info@marxer-elektro.li", ""),
    ("FL", "Ospelt Bau Anstalt", "Dorfstrasse 14", "9495", "Triesen", "+423 392 18 18", "", "ospelt-bau.li"),
]

LAND_NAMES = {"D": ["Deutschland", "DEUTSCHLAND", "Germany", "DE"],
              "A": ["Österreich", "ÖSTERREICH", "Austria", "AT"],
              "CH": ["Schweiz", "SCHWEIZ", "Switzerland", "CH"],
              "FL": ["Liechtenstein", "LIECHTENSTEIN", "FL"]}
PREFIXES = {"D": ["D-", "D - ", "DE-", "D-"], "A": ["A-", "A - ", "AT-", "A-"],
            "CH": ["CH-", "CH-", "CH - "], "FL": ["FL-", "FL-", "LI-"]}

EMOJI_PHONE = ["📞 ", "☎ ", "☎️ ", "📱 "]


def load_rows():
    rows = []
    with open(DATA, encoding="utf-8") as fh:
        for i, line in enumerate(fh):
            if i % 3 != K:
                continue
            r = json.loads(line)
            st = r["street"]
            if "c/o" in st or "," in st:
                continue          # multi-part street lines: truth would be arguable
            rows.append(r)
    return rows


class Rec:
    """One organisation with everything rendered once (consistent within a capture)."""

    def __init__(self, rng, row=None, swiss=None):
        self.rng = rng
        if swiss:
            (self.land, self.company, self.street, self.plz, self.city, ph, em, web) = swiss
            self.phone_raw, self.fax_raw, self.email_raw, self.web_raw = ph, "", em, web
        else:
            self.land = "D" if row["country"] == "DE" else "A"
            self.company = row["company"].strip()
            self.street = row["street"].strip()
            self.plz, self.city = row["postcode"], row["city"]
            self.phone_raw, self.fax_raw = row["phone"], row["fax"]
            self.email_raw, self.web_raw = row["email"], row["web"]
            # Austrian door numbers (added to some plain house numbers)
            if self.land == "A" and re.fullmatch(r".*\s\d+[a-z]?", self.street) and rng.random() < 0.3:
                self.street += rng.choice(["/2/15", "/V", "/3/Top 3.06.B", "/1/7", "/Top 4", "/II/12", "/4", "/3/2"])
        # person
        self.person = None
        if rng.random() < 0.7:
            fem = rng.random() < 0.5
            given = rng.choice(GIVEN_F if fem else GIVEN_M)
            sur = rng.choice(SURNAMES)
            title = ""
            if rng.random() < 0.35:
                title = rng.choice(TITLES_A if self.land == "A" else TITLES_D)
                if fem and title == "Dipl.-Kfm.":
                    title = "Dipl.-Kffr."
                if not fem and title in ("Dipl.-Kffr.", "Mag.a"):
                    title = "Mag." if title == "Mag.a" else "Dipl.-Kfm."
            self.person = {"anrede": "Frau" if fem else "Herr", "title": title,
                           "given": given, "sur": sur, "role": rng.choice(ROLES)}
        self.phone = self.fmt_phone(self.phone_raw) if self.phone_raw else ""
        self.fax = self.fmt_phone(self.fax_raw, like=self.phone) if self.fax_raw else ""
        self.email = self.email_raw
        if self.email and rng.random() < 0.15:
            self.email = self.email[0].upper() + self.email[1:]
        self.web = self.fmt_web(self.web_raw) if self.web_raw else ""
        self.mobile = ""
        if self.person and rng.random() < 0.5:
            cc = {"D": "+49", "A": "+43", "CH": "+41", "FL": "+423"}[self.land]
            pre = {"D": rng.choice(["170", "151", "160", "176"]), "A": rng.choice(["664", "676", "699"]),
                   "CH": rng.choice(["79", "78"]), "FL": "79"}[self.land]
            num = "".join(str(rng.randint(0, 9)) for _ in range(7))
            self.mobile = self.fmt_phone("%s %s %s" % (cc, pre, num))

    # -- phone numbers in the many ways people write them
    def fmt_phone(self, raw, like=None):
        rng = self.rng
        pieces = raw.split()
        cc, area, rest = pieces[0], pieces[1], "".join(pieces[2:])
        style = rng.choice(["intl", "intl", "nat", "nat", "slash", "group", "00", "dash",
                            "paren", "hyph", "compact", "intlgroup"])
        if self.land in ("CH", "FL") and rng.random() < 0.6:
            return raw if rng.random() < 0.5 else ("0" + " ".join(pieces[1:]) if self.land == "CH" else raw)
        if style == "intl":
            return raw
        if style == "nat":
            return "0%s %s" % (area, rest)
        if style == "slash":
            return "0%s/%s" % (area, rest)
        if style == "group":
            g = " ".join(rest[i:i + 2] for i in range(0, len(rest), 2))
            return "0%s %s" % (area, g)
        if style == "00":
            return "00%s %s %s" % (cc[1:], area, rest)
        if style == "dash" and len(rest) >= 5:
            return "%s %s %s-%s" % (cc, area, rest[:-2], rest[-2:])
        if style == "paren":
            return "(0%s) %s" % (area, rest)
        if style == "hyph":
            return "%s-%s-%s" % (cc, area, rest)
        if style == "compact":
            return "%s%s%s" % (cc, area, rest)
        if style == "intlgroup" and len(rest) >= 6:
            return "%s %s %s %s" % (cc, area, rest[:3], rest[3:])
        return raw

    def fmt_web(self, raw):
        rng = self.rng
        host = re.sub(r"^https?://", "", raw)
        style = rng.random()
        if style < 0.35:
            return raw
        if style < 0.7:
            return host.rstrip("/")
        if style < 0.85 and not host.startswith("www.") and host.count("/") <= 1:
            return "www." + host.rstrip("/")
        return host

    # -- renderers
    def plzort(self, prefix_p=0.0, nbsp=False):
        pre = ""
        if self.rng.random() < prefix_p:
            pre = self.rng.choice(PREFIXES[self.land])
        sep = "\u00a0" if nbsp else " "
        return "%s%s%s%s" % (pre, self.plz, sep, self.city)

    def land_name(self):
        return self.rng.choice(LAND_NAMES[self.land])

    def person_str(self, with_anrede=None, with_title=True, herrn=False):
        p = self.person
        if with_anrede is None:
            with_anrede = self.rng.random() < 0.6
        bits = []
        if with_anrede:
            bits.append("Herrn" if (herrn and p["anrede"] == "Herr") else p["anrede"])
        if with_title and p["title"]:
            bits.append(p["title"])
        bits += [p["given"], p["sur"]]
        return " ".join(bits), with_anrede, with_title and bool(p["title"])


def fields(rec, company=True, street=True, plzort=True, phone=True, fax=True, email=True,
           web=True, person=None, bez2="", bez3="", **over):
    """Truth for a capture. person = (shown_anrede, shown_title) or None."""
    f = dict.fromkeys(KEYS, "")
    if company:
        f["Firmenbez1"] = rec.company
    f["FirmenBez2"], f["FirmenBez3"] = bez2, bez3
    if street:
        f["Strasse"] = rec.street
    if plzort:
        f["plz"], f["Ort"] = rec.plz, rec.city
    f["Land"] = rec.land
    if phone:
        f["Telefon"] = rec.phone
    if fax:
        f["Fax"] = rec.fax
    if email:
        f["Email"] = rec.email
    if web:
        f["Internet"] = rec.web
    if person and rec.person:
        sa, stt = person
        p = rec.person
        f["Anrede_AP1"] = p["anrede"] if sa else ""
        f["Titel_AP1"] = p["title"] if stt else ""
        f["Ansprechpartner1"] = p["given"] + " " + p["sur"]
    if not f["Telefon"] and over.pop("mobile_as_phone", False):
        f["Telefon"] = rec.mobile
    over.pop("mobile_as_phone", None)
    f.update(over)
    return f


def art(company):
    """'die ' before a firm in running text, nothing when the name brings its own article."""
    return "" if re.match(r"(Der|Die|Das) ", company) else "die "


def pick(rng, *opts):
    return rng.choice(opts)


def maybe(rng, p):
    return rng.random() < p


def lbl(rng, kind):
    return rng.choice({
        "tel": ["Tel.", "Tel.:", "Telefon:", "Telefon", "Tel:", "Fon:", "T", "T:", "Phone:", "Tel"],
        "fax": ["Fax", "Fax:", "Telefax:", "F", "F:", "Fax.", "Telefax"],
        "mail": ["E-Mail:", "Mail:", "E-Mail", "Email:", "E:", "e-mail:", "Mail"],
        "web": ["Web:", "Internet:", "Website:", "www:", "Homepage:", "W:", "Web"],
        "mob": ["Mobil:", "M", "M:", "Mobil", "Handy:", "mobil"],
    }[kind])


def company_lines(rec, rng, allow_dept=True):
    """Company name block; sometimes the name is broken over two lines or gets a department line."""
    lines = [rec.company]
    b2 = b3 = ""
    if allow_dept and rng.random() < 0.15:
        b2 = rng.choice(DEPTS)
        lines.append(b2)
        if rng.random() < 0.25:
            b3 = rng.choice(["Referat 3", "Team Vertragsmanagement", "Standort Süd"])
            lines.append(b3)
    return lines, b2, b3


# ================================================================== layouts
def L_searchhit(rec, rng):
    title = pick(rng, "%s – Kontakt", "Impressum - %s", "%s | Startseite", "Kontakt | %s",
                 "%s: Adresse, Öffnungszeiten, Telefon", "%s - Wikipedia")
    lines = []
    if maybe(rng, 0.3):
        lines.append(pick(rng, "Anzeige", "Gesponsert", "Top-Ergebnis"))
    lines.append(title % rec.company)
    web_shown = False
    host = ""
    if rec.web and maybe(rng, 0.6):
        host = re.sub(r"/.*$", "", re.sub(r"^https?://", "", rec.web_raw))
        shown = pick(rng, "https://" + host, host)
        lines.append(shown + pick(rng, " › impressum", " › kontakt", " › ueber-uns", "", " › de › kontakt"))
        web_shown = shown
    date = pick(rng, "", "12.03.2024 — ", "vor 3 Tagen — ", "05.11.2023 · ", "")
    ph = rec.phone
    pl = rec.plzort(prefix_p=0.1)
    st = rec.street
    use_ph = bool(ph) and maybe(rng, 0.7)
    use_mail = bool(rec.email) and maybe(rng, 0.5)
    tpl = rng.randrange(6)
    if tpl == 0:
        s = "%s%s, %s, %s." % (date, rec.company, st, pl)
        if use_ph:
            s += " Tel. %s." % ph
        if use_mail:
            s += " E-Mail: %s ..." % rec.email
    elif tpl == 1:
        s = "%sAnschrift: %s · %s · %s" % (date, rec.company, st, pl)
        if use_ph:
            s += " · Telefon %s" % ph
        if use_mail:
            s += " · %s" % rec.email
        s += " ..."
    elif tpl == 2:
        s = "%sSie erreichen %s%s in der %s, %s" % (date, art(rec.company), rec.company, st, pl)
        s += (", telefonisch unter %s." % ph) if use_ph else "."
        if use_mail:
            s += " Schreiben Sie uns an %s." % rec.email
    elif tpl == 3:
        s = "%s%s ✓ %s ✓ %s" % (date, rec.company, st, pl)
        if use_ph:
            s += " ✓ Telefon: %s" % ph
        s += " ✓ Öffnungszeiten und Anfahrt."
        use_mail = False
    elif tpl == 4:
        s = "%sDiensteanbieter ist %s%s, %s, %s. " % (date, art(rec.company), rec.company, st, pl)
        if use_ph:
            s += "Telefon: %s, " % ph
        if use_mail:
            s += "E-Mail: %s. " % rec.email
        s += "Registergericht: Amtsgericht ..."
    else:
        s = "%sKontakt. %s. %s. %s." % (date, rec.company, st, pl)
        if use_ph:
            s += " %s %s." % (lbl(rng, "tel"), ph)
        if use_mail:
            s += " %s" % rec.email
    lines.append(s)
    if maybe(rng, 0.25):
        lines.append(pick(rng, "Impressum · Datenschutz · Kontakt", "Ähnliche Fragen", "Fehlt: Fax"))
    if maybe(rng, 0.15):
        lines.insert(0, pick(rng, "Alle  Bilder  Maps  News  Mehr", "Ungefähr 1.230 Ergebnisse (0,41 Sekunden)"))
    f = fields(rec, phone=use_ph, fax=False, email=use_mail, web=False,
               Internet=web_shown or "")
    return "\n".join(lines), f


def L_sentence(rec, rng):
    ps = ""
    pa = None
    if rec.person and maybe(rng, 0.6):
        ps, sa, stt = rec.person_str(with_anrede=maybe(rng, 0.8))
        pa = (sa, stt)
    pl = rec.plzort(prefix_p=0.25)
    ph_use = bool(rec.phone) and maybe(rng, 0.55)
    mail_use = bool(rec.email) and maybe(rng, 0.45)
    tpl = rng.randrange(7)
    greet = pick(rng, "", "", "Hallo Tom,\n\n", "Hi,\n", "Sehr geehrte Damen und Herren,\n\n", "Liebe Kolleginnen,\n\n")
    if tpl == 0:
        s = "bitte senden Sie die unterschriebenen Unterlagen an %s%s, %s, %s" % (art(rec.company), rec.company, rec.street, pl)
        if ps:
            s += ", z. Hd. %s" % ps
        s += "."
    elif tpl == 1:
        s = "Unsere Rechnungsanschrift lautet: %s, %s, %s." % (rec.company, rec.street, pl)
        if ps:
            s += " Ansprechpartner ist %s." % ps
    elif tpl == 2:
        s = "Der Widerruf ist zu richten an: %s, %s in %s" % (rec.company, rec.street, pl)
        s += "; E-Mail: %s." % rec.email if mail_use else "."
        mail_use = mail_use
        if ps:
            s += " Zuständig: %s." % ps
    elif tpl == 3:
        s = "Die Veranstaltung findet bei %s (%s, %s) statt." % (rec.company, rec.street, pl)
        if ps:
            s += " Bei Fragen wenden Sie sich an %s." % ps
    elif tpl == 4:
        s = "Ab sofort erreichen Sie %s unter der neuen Adresse %s, %s." % (rec.company, rec.street, pl)
        if ps:
            s += " Ihr Ansprechpartner bleibt %s." % ps
    elif tpl == 5:
        s = "Kontakt: %s%s, %s, %s" % ((ps + ", ") if ps else "", rec.company, rec.street, pl)
        s += "."
    else:
        s = "Verantwortlich im Sinne der DSGVO ist %s%s, %s, %s" % (art(rec.company), rec.company, rec.street, pl)
        s += "."
        if ps:
            s += " Datenschutzbeauftragte(r): %s." % ps
    if ph_use:
        s += pick(rng, " Telefonisch unter %s.", " Tel. %s", " Rückfragen gern unter %s.", " (Tel.: %s)") % rec.phone
    if mail_use and tpl != 2:
        s += pick(rng, " Oder per Mail an %s.", " E-Mail: %s", " – %s") % rec.email
    tail = pick(rng, "", "", "\n\nViele Grüße\nSandra", "\n\nDanke und Gruß", " Vielen Dank!")
    text = greet + (s[0].upper() + s[1:] if greet == "" else s) + tail
    if tpl in (5,) and ps:
        pass
    f = fields(rec, phone=ph_use, fax=False, email=mail_use, web=False, person=pa)
    return text, f


def register_lines(rec, rng):
    out = []
    if rec.land == "D":
        if maybe(rng, 0.7):
            out.append(pick(rng, "Registergericht: Amtsgericht %s" % rec.city, "Amtsgericht %s, HRB %d" % (rec.city, rng.randint(1000, 99999))))
            if not out[-1].startswith("Amtsgericht"):
                out.append("Registernummer: HRB %d" % rng.randint(1000, 99999))
        if maybe(rng, 0.7):
            out.append(pick(rng, "Umsatzsteuer-Identifikationsnummer gemäß § 27 a UStG: DE%09d", "USt-IdNr.: DE%09d", "USt-ID: DE %09d") % rng.randint(100000000, 999999999))
    else:
        if maybe(rng, 0.6):
            out.append("Firmenbuchnummer: FN %d%s" % (rng.randint(10000, 599999), rng.choice("abdfghikmptvwxy")))
            out.append("Firmenbuchgericht: " + pick(rng, "Handelsgericht Wien", "Landesgericht Linz", "Landesgericht Innsbruck", "Landesgericht für ZRS Graz"))
        if maybe(rng, 0.6):
            out.append(pick(rng, "UID-Nr.: ATU%08d", "UID: ATU%08d", "Umsatzsteuer-ID: ATU%08d") % rng.randint(10000000, 99999999))
    if maybe(rng, 0.4):
        bank = pick(rng, "Sparkasse", "Volksbank", "Raiffeisenbank", "Commerzbank", "Erste Bank", "Deutsche Bank")
        cc = "DE" if rec.land == "D" else "AT"
        iban = cc + "%02d" % rng.randint(10, 99) + "".join(str(rng.randint(0, 9)) for _ in range(18 if cc == "DE" else 16))
        bic = pick(rng, "COBADEFFXXX", "GENODEF1S04", "RZOOAT2L", "GIBAATWWXXX", "BYLADEM1001", "SPKHDE2HXXX")
        if maybe(rng, 0.5):
            out.append("Bankverbindung: %s | IBAN: %s | BIC: %s" % (bank, iban, bic))
        else:
            out += ["Bankverbindung", bank, "IBAN " + " ".join(iban[i:i + 4] for i in range(0, len(iban), 4)), "BIC " + bic]
    return out


COOKIE = ["Wir verwenden Cookies, um Ihnen die bestmögliche Nutzung unserer Website zu ermöglichen.\nAlle akzeptieren   Einstellungen   Nur notwendige",
          "Diese Website nutzt Cookies. Mehr erfahren\nAlle akzeptieren\nAblehnen",
          "🍪 Cookie-Einstellungen\nAkzeptieren\tAblehnen"]
NAV = ["Startseite | Leistungen | Über uns | Karriere | Kontakt",
       "Home  ›  Impressum", "☰ Menü", "Startseite > Kontakt > Impressum",
       "Produkte\nService\nUnternehmen\nKontakt"]


def L_imprint(rec, rng):
    lines = []
    if maybe(rng, 0.2):
        lines.append(pick(rng, *COOKIE))
        lines.append("")
    if maybe(rng, 0.25):
        lines.append(pick(rng, *NAV))
        lines.append("")
    if rec.land == "A":
        head = pick(rng, ["Impressum"], ["Impressum", "Offenlegung gemäß § 25 MedienG"],
                    ["Impressum", "", "Medieninhaber und Herausgeber:"], ["Angaben gemäß § 5 ECG"],
                    ["IMPRESSUM"], ["Impressum & Datenschutz", "Informationspflicht laut § 5 E-Commerce Gesetz"])
    else:
        head = pick(rng, ["Impressum"], ["Impressum", "", "Angaben gemäß § 5 TMG"], ["Angaben gemäß § 5 DDG"],
                    ["Impressum", "Anbieter:"], ["IMPRESSUM"], ["Impressum", "Diensteanbieter"],
                    ["Kontakt & Impressum"])
    lines += head
    if maybe(rng, 0.6):
        lines.append("")
    cl, b2, b3 = company_lines(rec, rng)
    lines += cl
    if maybe(rng, 0.3):
        lines.append("Anschrift: " + rec.street)
    else:
        lines.append(rec.street)
    lines.append(rec.plzort(prefix_p=0.15, nbsp=maybe(rng, 0.2)))
    if maybe(rng, 0.4):
        lines.append(rec.land_name())
    lines.append("")
    pa = None
    if rec.person and maybe(rng, 0.4):
        ps, sa, stt = rec.person_str()
        lines.append(pick(rng, "Ansprechpartner: ", "Kontaktperson: ", "Ihre Ansprechpartnerin: " if rec.person["anrede"] == "Frau" else "Ihr Ansprechpartner: ") + ps)
        pa = (sa, stt)
    if maybe(rng, 0.5):
        lines.append(pick(rng, "Kontakt", "Kontakt:", "Kontaktdaten"))
    sep = pick(rng, " ", "\t", ": ")
    use = {}
    for key, val, kind in (("p", rec.phone, "tel"), ("f", rec.fax, "fax"), ("e", rec.email, "mail"), ("w", rec.web, "web")):
        if val and maybe(rng, 0.85):
            lab = lbl(rng, kind).rstrip(":") if sep == ": " else lbl(rng, kind)
            lines.append(lab + sep + val)
            use[key] = True
    if maybe(rng, 0.8):
        lines.append("")
        lines += register_lines(rec, rng)
    if maybe(rng, 0.3):
        lines += ["", pick(rng, "Verantwortlich für den Inhalt nach § 18 Abs. 2 MStV: siehe oben",
                           "Plattform der EU-Kommission zur Online-Streitbeilegung: https://ec.europa.eu/consumers/odr",
                           "Bildnachweise: eigene Aufnahmen, Adobe Stock")]
    f = fields(rec, phone="p" in use, fax="f" in use, email="e" in use, web="w" in use, person=pa, bez2=b2, bez3=b3)
    return "\n".join(lines), f


BRANCHES = ["Sanitärinstallation", "Steuerberatung", "Behörde", "Versicherungsagentur", "Onlineshop",
            "Bank", "Schule", "Verband", "Softwareentwicklung", "Krankenkasse", "Rechtsanwalt",
            "Verlag", "Immobilienmakler", "Kirche", "Energieversorger", "Elektroinstallateur"]


def L_directory(rec, rng):
    lines = []
    style = rng.randrange(3)
    num = rng.randint(1, 40)
    if style == 0:            # classic directory listing
        lines.append(pick(rng, "%d. %s" % (num, rec.company), rec.company, "%d %s" % (num, rec.company)))
        lines.append(pick(rng, *BRANCHES) + pick(rng, "", " · " + pick(rng, *BRANCHES), ", " + pick(rng, *BRANCHES)))
        if maybe(rng, 0.5):
            lines.append("%s %s (%d Bewertungen)" % (pick(rng, "★★★★☆", "★★★★★", "★★★☆☆"), pick(rng, "4,3", "4,8", "3,9", "5,0"), rng.randint(1, 300)))
        lines.append(pick(rng, "%s, %s", "%s\n%s", "%s · %s") % (rec.street, rec.plzort()) + pick(rng, "", "", " · 2,3 km", " (Innenstadt)"))
        use_p = bool(rec.phone) and maybe(rng, 0.85)
        if use_p:
            lines.append(pick(rng, "", "", *EMOJI_PHONE, "Tel. ") + rec.phone)
        lines.append(pick(rng, "Geöffnet · schließt um 18:00", "Jetzt geschlossen · öffnet Mo. 08:00", "Öffnungszeiten anzeigen", ""))
        use_w = bool(rec.web) and maybe(rng, 0.5)
        if use_w:
            lines.append(rec.web)
        lines.append(pick(rng, "Route planen   Website   Anrufen", "Route planen", "Anrufen  E-Mail  Route", "Merken  Teilen  Route planen"))
        f = fields(rec, phone=use_p, fax=False, email=False, web=use_w)
    elif style == 1:          # place card of a map service
        lines.append(rec.company)
        if maybe(rng, 0.7):
            lines += [pick(rng, "4,6", "4,1", "3,8", "4,9"), pick(rng, "★★★★★", "★★★★☆"), "(%d)" % rng.randint(2, 900)]
        lines.append(pick(rng, *BRANCHES))
        lines.append("")
        lines.append(pick(rng, "Route", "Route planen") + "\tSpeichern\tIn der Nähe\tAn Smartphone senden\tTeilen")
        lines.append("")
        lines.append(pick(rng, "", "Adresse: ", "📍 ") + "%s, %s" % (rec.street, rec.plzort()) + pick(rng, "", ", " + rec.land_name()))
        lines.append(pick(rng, "Geöffnet ⋅ Schließt um 16:30", "Öffnungszeiten: Mo–Fr 08:00–17:00", "Geschlossen ⋅ Öffnet um 09:00 Mo."))
        use_w = bool(rec.web) and maybe(rng, 0.6)
        if use_w:
            lines.append(pick(rng, "🌐 ", "Website: ", "") + rec.web)
        use_p = bool(rec.phone) and maybe(rng, 0.8)
        if use_p:
            lines.append(pick(rng, "📞 ", "Telefon: ", "") + rec.phone)
        if maybe(rng, 0.4):
            lines.append(pick(rng, "Plus Code: 9F4MGC2P+XR", "Fragen und Antworten", "Beliebte Zeiten"))
        f = fields(rec, phone=use_p, fax=False, email=False, web=use_w)
    else:                     # trade register / yellow listing with labels
        if maybe(rng, 0.4):
            lines.append("Treffer %d von %d" % (num, num + rng.randint(5, 90)))
        lines.append(rec.company)
        lines.append("Branche: " + pick(rng, *BRANCHES))
        lines.append(rec.street)
        lines.append(rec.plzort(prefix_p=0.2))
        use_p = bool(rec.phone) and maybe(rng, 0.8)
        use_f = bool(rec.fax) and maybe(rng, 0.7)
        use_e = bool(rec.email) and maybe(rng, 0.6)
        if use_p:
            lines.append(pick(rng, "Telefon", "Tel.") + pick(rng, "\n", ": ", " ") + rec.phone)
        if use_f:
            lines.append(pick(rng, "Fax", "Telefax") + pick(rng, "\n", ": ", " ") + rec.fax)
        if use_e:
            lines.append(pick(rng, "E-Mail senden\n", "E-Mail: ", "") + rec.email)
        lines.append(pick(rng, "Details ansehen", "Route planen", "Mehr Infos →", "Eintrag bearbeiten"))
        f = fields(rec, phone=use_p, fax=use_f, email=use_e, web=False)
    return "\n".join(lines), f


def L_profile(rec, rng):
    lines = []
    pa = None
    if rec.person and maybe(rng, 0.7):
        p = rec.person
        ps, sa, stt = rec.person_str(with_anrede=False)
        pa = (sa, stt)
        lines.append(ps + pick(rng, "", " · 2.", " (Sie/Her)" if p["anrede"] == "Frau" else " (Er/Ihm)", " 🔵"))
        lines.append("%s bei %s" % (p["role"], rec.company) + pick(rng, "", " | Digitalisierung | Nachhaltigkeit"))
        lines.append("%s, %s · %s" % (rec.city, LAND_NAMES[rec.land][0], pick(rng, "Kontaktinfo", "Kontaktinformationen")))
        lines.append(pick(rng, "500+ Kontakte", "312 Kontakte", "1.024 Follower · 500+ Kontakte", "87 Kontakte"))
        lines.append(pick(rng, "Vernetzen\tNachricht\tMehr", "Nachricht senden", "+ Folgen"))
        lines.append("")
        lines.append(pick(rng, "Kontaktinfo", "Unternehmen", "Berufserfahrung"))
        lines.append(rec.company)
    else:
        lines.append(rec.company)
        lines.append("%s · %s, %s · %s Follower" % (pick(rng, *BRANCHES), rec.city, rec.land_name(), pick(rng, "2.345", "812", "14.902", "97")))
        lines.append(pick(rng, "Folgen   Nachricht", "+ Folgen", "Website besuchen ↗"))
        lines.append("")
        lines.append(pick(rng, "Übersicht", "Info", "Über uns"))
        lines.append(pick(rng, "Wir sind Ihr Partner für Qualität und Service in der Region.", "Seit über 30 Jahren für Sie da.", ""))
    use_w = bool(rec.web) and maybe(rng, 0.7)
    if use_w:
        lines += [pick(rng, "Website", "Webseite"), rec.web]
    use_p = bool(rec.phone) and maybe(rng, 0.6)
    if use_p:
        lines += [pick(rng, "Telefon", "Telefonnummer"), rec.phone + pick(rng, "", " (Geschäftlich)")]
    use_e = bool(rec.email) and maybe(rng, 0.5)
    if use_e:
        lines += ["E-Mail", rec.email]
    lines.append(pick(rng, "Hauptsitz", "Standort", "Adresse", "Unternehmenssitz"))
    if maybe(rng, 0.5):
        lines += [rec.street, rec.plzort()]
    else:
        lines.append("%s, %s" % (rec.street, rec.plzort()) + pick(rng, "", ", " + rec.land_name()))
    if maybe(rng, 0.5):
        lines.append(pick(rng, "Wegbeschreibung ↗", "Gegründet: 1998", "Unternehmensgröße: 51–200 Beschäftigte"))
    f = fields(rec, phone=use_p, fax=False, email=use_e, web=use_w, person=pa)
    return "\n".join(lines), f


def split_street(street):
    m = re.match(r"^(.*?\D)\s+(\d.*)$", street)
    if m:
        return m.group(1), m.group(2)
    return street, ""


def L_form(rec, rng):
    """Form with separate fields; value after ':', after a tab or on the next line."""
    mode = rng.choice([": ", "\t", "\n", ":\t", ":\n"])
    star = maybe(rng, 0.25)
    rows = []

    def add(label, value):
        if star and label in ("Firma", "Nachname", "E-Mail", "PLZ", "Ort"):
            label += "*"
        rows.append(label + mode + value)

    pa = None
    if maybe(rng, 0.3):
        rows.append(pick(rng, "Kontaktformular", "Ihre Daten", "Rechnungsadresse", "Lieferadresse ändern", "Neuer Kunde – Stammdaten"))
    if rec.person and maybe(rng, 0.8):
        p = rec.person
        show_a = maybe(rng, 0.7)
        show_t = bool(p["title"]) and maybe(rng, 0.8)
        if show_a:
            add("Anrede", p["anrede"])
        if show_t:
            add("Titel", p["title"])
        add(pick(rng, "Vorname", "Vorname"), p["given"])
        add(pick(rng, "Nachname", "Name"), p["sur"])
        pa = (show_a, show_t)
    add(pick(rng, "Firma", "Unternehmen", "Firma / Organisation", "Organisation"), rec.company)
    s, n = split_street(rec.street)
    if n and maybe(rng, 0.6):
        add(pick(rng, "Straße", "Strasse"), s)
        add(pick(rng, "Nr.", "Hausnummer", "Hausnr."), n)
    else:
        add(pick(rng, "Straße und Hausnummer", "Straße, Nr.", "Anschrift", "Straße"), rec.street)
    if maybe(rng, 0.5):
        add(pick(rng, "PLZ, Ort", "PLZ / Ort", "PLZ Ort"), rec.plz + " " + rec.city)
    else:
        add("PLZ", rec.plz)
        add(pick(rng, "Ort", "Stadt", "Ort"), rec.city)
    if maybe(rng, 0.5):
        add("Land", rec.land_name())
    use_p = bool(rec.phone) and maybe(rng, 0.75)
    use_f = bool(rec.fax) and maybe(rng, 0.4)
    use_e = bool(rec.email) and maybe(rng, 0.75)
    use_w = bool(rec.web) and maybe(rng, 0.3)
    if use_p:
        add(pick(rng, "Telefon", "Telefonnummer", "Tel."), rec.phone)
    if use_f:
        add(pick(rng, "Fax", "Telefax"), rec.fax)
    if use_e:
        add(pick(rng, "E-Mail", "E-Mail-Adresse"), rec.email)
    if use_w:
        add("Website", rec.web)
    if maybe(rng, 0.3):
        rows.append(pick(rng, "Nachricht" + mode + "Bitte um Rückruf wegen Angebot.", "☐ Ich habe die Datenschutzerklärung gelesen.", "Absenden"))
    sep = "\n\n" if (mode.endswith("\n") and maybe(rng, 0.4)) else "\n"
    st = rec.street if not n else rec.street
    f = fields(rec, phone=use_p, fax=use_f, email=use_e, web=use_w, person=pa)
    return sep.join(rows), f


def tab_columns(rec, rng):
    cols = []
    pa = None
    if rec.person and maybe(rng, 0.5):
        p = rec.person
        if maybe(rng, 0.5):
            show_a = maybe(rng, 0.6)
            if show_a:
                cols.append(("Anrede", p["anrede"]))
            if p["title"]:
                cols.append(("Titel", p["title"]))
            cols += [("Vorname", p["given"]), ("Nachname", p["sur"])]
            pa = (show_a, bool(p["title"]))
        else:
            ps, sa, stt = rec.person_str(with_anrede=False)
            cols.append((pick(rng, "Ansprechpartner", "Kontakt", "Name"), ps))
            pa = (False, stt)
    firm = [(pick(rng, "Firma", "Unternehmen", "Name", "Firmenname"), rec.company)]
    cols = firm + cols if maybe(rng, 0.7) else cols + firm
    s, n = split_street(rec.street)
    if n and maybe(rng, 0.3):
        cols += [("Straße", s), ("Hausnr.", n)]
    else:
        cols.append((pick(rng, "Straße", "Adresse", "Strasse"), rec.street))
    if maybe(rng, 0.2):
        cols.append(("PLZ Ort", rec.plz + " " + rec.city))
    else:
        cols += [("PLZ", rec.plz), ("Ort", rec.city)]
    if maybe(rng, 0.4):
        cols.append(("Land", rec.land_name()))
    use = {}
    for key, val, lab in (("p", rec.phone, "Telefon"), ("f", rec.fax, "Fax"), ("e", rec.email, "E-Mail"), ("w", rec.web, "Web")):
        if key == "f" and not use.get("p"):
            continue          # a lone number column without header would be read as phone
        if maybe(rng, 0.7):
            cols.append((lab, val))
            use[key] = bool(val)
    if maybe(rng, 0.3):
        cols.insert(0, (pick(rng, "Nr.", "ID", "Kd.-Nr."), str(rng.randint(1, 9999))))
    if maybe(rng, 0.2):
        cols.append(("Status", pick(rng, "aktiv", "Angebot versandt", "offen", "")))
    f = fields(rec, phone=use.get("p", False), fax=use.get("f", False), email=use.get("e", False), web=use.get("w", False), person=pa)
    return cols, f


def L_tsvrow(rec, rng):
    cols, f = tab_columns(rec, rng)
    row = "\t".join(v for _, v in cols)
    if maybe(rng, 0.45):
        text = "\t".join(k for k, _ in cols) + "\n" + row
    else:
        text = row
    if maybe(rng, 0.5):
        text += "\n"
    return text, f


def L_csvrow(rec, rng):
    cols, f = tab_columns(rec, rng)
    quote = maybe(rng, 0.4)

    def q(v):
        if quote or ";" in v or '"' in v:
            return '"' + v.replace('"', '""') + '"'
        return v
    row = ";".join(q(v) for _, v in cols)
    if maybe(rng, 0.5):
        text = ";".join(q(k) for k, _ in cols) + "\n" + row
    else:
        text = row
    if maybe(rng, 0.4):
        text += "\n"
    return text, f


def L_signature(rec, rng):
    lines = []
    pa = None
    if maybe(rng, 0.7):
        lines.append(pick(rng, "Mit freundlichen Grüßen", "Viele Grüße", "Beste Grüße", "Freundliche Grüße", "Best regards", "LG", "Mit freundlichen Grüßen aus " + rec.city))
        lines.append("")
    if rec.person:
        p = rec.person
        ia = maybe(rng, 0.2)
        ps, sa, stt = rec.person_str(with_anrede=False, with_title=maybe(rng, 0.7))
        lines.append(("i. A. " if ia else "") + ps)
        pa = (sa, stt)
        if maybe(rng, 0.7):
            lines.append(p["role"])
        if maybe(rng, 0.5):
            lines.append("")
    cl, b2, b3 = company_lines(rec, rng)
    lines += cl
    if maybe(rng, 0.4):
        lines.append("%s %s %s" % (rec.street, pick(rng, "|", "·", "•", ","), rec.plzort(prefix_p=0.2)))
    else:
        lines += [rec.street, rec.plzort(prefix_p=0.2)]
    if maybe(rng, 0.2):
        lines.append(rec.land_name())
    if maybe(rng, 0.4):
        lines.append("")
    use_p = bool(rec.phone) and maybe(rng, 0.85)
    use_f = bool(rec.fax) and maybe(rng, 0.6)
    use_m = bool(rec.mobile) and maybe(rng, 0.8)
    use_e = bool(rec.email) and maybe(rng, 0.8)
    use_w = bool(rec.web) and maybe(rng, 0.7)
    cont = []
    if use_p:
        cont.append(lbl(rng, "tel") + " " + rec.phone)
    if use_f:
        cont.append(lbl(rng, "fax") + " " + rec.fax)
    if use_m:
        cont.append(lbl(rng, "mob") + " " + rec.mobile)
    if use_e:
        cont.append(pick(rng, "", "E-Mail: ", "Mail: ", "✉ ") + rec.email)
    if use_w:
        cont.append(pick(rng, "", "Web: ", "🌐 ") + rec.web)
    if maybe(rng, 0.35):
        lines.append(pick(rng, " | ", " · ", "  ", " • ").join(cont))
    else:
        lines += cont
    if maybe(rng, 0.5):
        lines.append(pick(rng, "--", "______________________________", ""))
        extra = register_lines(rec, rng)[:2]
        if extra:
            lines.append(pick(rng, " | ", "\n").join(extra))
        lines.append(pick(rng, "Diese E-Mail kann vertrauliche Informationen enthalten. Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte sofort den Absender.",
                          "Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken. 🌱", "Sitz der Gesellschaft: " + rec.city))
    phone_truth = rec.phone if use_p else (rec.mobile if use_m else "")
    f = fields(rec, phone=False, fax=use_f, email=use_e, web=use_w, person=pa, bez2=b2, bez3=b3, Telefon=phone_truth)
    return "\n".join(lines), f


def L_mailcard(rec, rng):
    style = rng.randrange(4)
    p = rec.person
    pa = None
    norm = []
    use_p = bool(rec.phone) and maybe(rng, 0.85)
    use_f = bool(rec.fax) and maybe(rng, 0.6)
    use_e = bool(rec.email) and maybe(rng, 0.9)
    use_w = bool(rec.web) and maybe(rng, 0.6)
    use_m = bool(rec.mobile) and maybe(rng, 0.6)
    L = []
    if style == 0:       # Outlook, German, tab after label
        if p:
            L.append("Anzeigename:\t%s, %s" % (p["sur"], p["given"]) if maybe(rng, 0.5) else "Name:\t%s %s" % (p["given"], p["sur"]))
            if L[-1].startswith("Anzeigename") or p["title"]:
                if p["title"] and maybe(rng, 0.7):
                    L.append("Vollständiger Name:\t%s %s %s" % (p["title"], p["given"], p["sur"]))
                    pa = (False, True)
                else:
                    L.append("Vollständiger Name:\t%s %s" % (p["given"], p["sur"]))
                    pa = (False, False)
            else:
                pa = (False, False)
            if maybe(rng, 0.4):
                L.append("Position:\t" + p["role"])
        L.append("Firma:\t" + rec.company)
        L.append(pick(rng, "Geschäftlich:", "Adresse geschäftlich:", "Dienstlich:") + "\t" + rec.street)
        L.append("\t" + rec.plzort())
        if maybe(rng, 0.5):
            L.append("\t" + rec.land_name())
        if use_p:
            L.append(pick(rng, "Telefon geschäftlich:", "Geschäftlich:", "Tel. dienstlich:") + "\t" + rec.phone)
        if use_f:
            L.append(pick(rng, "Fax geschäftlich:", "Fax dienstlich:", "Fax:") + "\t" + rec.fax)
        if use_m:
            L.append("Mobiltelefon:\t" + rec.mobile)
        if use_e:
            L.append(pick(rng, "E-Mail:", "E-Mail-Adresse:") + "\t" + rec.email)
        if use_w:
            L.append(pick(rng, "Webseite:", "Webseite geschäftlich:", "Webpage:") + "\t" + rec.web)
    elif style == 1:     # Outlook, English UI
        if p:
            L.append("Full name:\t%s %s" % (p["given"], p["sur"]))
            pa = (False, False)
            if maybe(rng, 0.5):
                L.append("Job title:\t" + p["role"])
        L.append("Company:\t" + rec.company)
        L.append("Business:\t%s\n\t%s" % (rec.street, rec.plzort()))
        if use_p:
            L.append("Business Phone:\t" + rec.phone)
        if use_f:
            L.append("Business Fax:\t" + rec.fax)
        if use_m:
            L.append("Mobile:\t" + rec.mobile)
        if use_e:
            L.append("E-mail:\t" + rec.email)
        if use_w:
            L.append("Web page:\t" + rec.web)
    elif style == 2:     # address book with section headers and value on the line below
        if p:
            ps, sa, stt = rec.person_str(with_anrede=False)
            L.append(ps)
            pa = (sa, stt)
        L.append(rec.company)
        L.append("")
        if use_p:
            L += [pick(rng, "Arbeit", "geschäftlich", "Dienstlich"), rec.phone]
        if use_m:
            L += [pick(rng, "Mobil", "mobil", "iPhone"), rec.mobile]
        if use_f:
            L += [pick(rng, "Fax (Arbeit)", "Fax geschäftlich", "Fax"), rec.fax]
        if use_e:
            L += [pick(rng, "Arbeit", "E-Mail", "privat"), rec.email]
        if use_w:
            L += [pick(rng, "Homepage", "Website"), rec.web]
        L += [pick(rng, "Arbeit", "Geschäftlich", "Adresse (Arbeit)"), rec.street, rec.plzort(), rec.land_name()]
    else:                # Thunderbird-like card, labels with colon, blocks
        if p:
            L.append("Anzeigename: %s %s" % (p["given"], p["sur"]))
            if maybe(rng, 0.6):
                L += ["Vorname: " + p["given"], "Nachname: " + p["sur"]]
            pa = (False, False)
        L.append(pick(rng, "Organisation: ", "Firma: ") + rec.company)
        L.append("")
        L.append(pick(rng, "Dienstlich", "Arbeit", "Geschäftlich"))
        L += [rec.street, rec.plzort()]
        L.append("")
        if use_e:
            L.append("E-Mail: " + rec.email)
        if use_p:
            L.append(pick(rng, "Dienstlich: ", "Arbeit: ", "Telefon (Arbeit): ") + rec.phone)
        if use_f:
            L.append("Fax: " + rec.fax)
        if use_m:
            L.append("Mobil: " + rec.mobile)
        if use_w:
            L.append("Website: " + rec.web)
    phone_truth = rec.phone if use_p else (rec.mobile if use_m else "")
    f = fields(rec, phone=False, fax=use_f, email=use_e, web=use_w, person=pa, Telefon=phone_truth)
    return "\n".join(L), f


def vfold(line, width=75):
    b = line.encode("utf-8")
    if len(b) <= width:
        return line
    out, cur = [], ""
    for ch in line:
        lim = width if not out else width - 1
        if len((cur + ch).encode("utf-8")) > lim:
            out.append(cur)
            cur = ch
        else:
            cur += ch
    out.append(cur)
    return "\r\n ".join(out)


def vesc(v, ver):
    if ver == "2.1":
        return v.replace(";", "\\;")
    return v.replace("\\", "\\\\").replace(",", "\\,").replace(";", "\\;")


def L_vcard(rec, rng):
    ver = pick(rng, "2.1", "3.0", "3.0", "4.0")
    p = rec.person
    pa = None
    L = ["BEGIN:VCARD", "VERSION:" + ver]
    if p:
        pre = p["title"] if p["title"] and maybe(rng, 0.8) else ""
        L.append("N:%s;%s;;%s;" % (vesc(p["sur"], ver), vesc(p["given"], ver), pre))
        L.append("FN:" + " ".join(x for x in (pre, p["given"], p["sur"]) if x))
        pa = (False, bool(pre))
        if maybe(rng, 0.4):
            L.append("TITLE:" + vesc(p["role"], ver))
    else:
        L.append("N:;;;;")
        L.append("FN:" + vesc(rec.company, ver))
    L.append("ORG:" + vesc(rec.company, ver) + pick(rng, "", ";"))
    country = pick(rng, *LAND_NAMES[rec.land][:3], "")
    adr = ";;%s;%s;;%s;%s" % (vesc(rec.street, ver), vesc(rec.city, ver), rec.plz, country)
    if ver == "2.1":
        L.append("ADR;WORK;CHARSET=UTF-8:" + adr)
    elif ver == "3.0":
        L.append("ADR;TYPE=WORK" + pick(rng, "", ",PREF") + ":" + adr)
    else:
        L.append('ADR;TYPE=work;LABEL="%s\\n%s %s":%s' % (rec.street, rec.plz, rec.city, adr))
    use_p = bool(rec.phone) and maybe(rng, 0.85)
    use_f = bool(rec.fax) and maybe(rng, 0.6)
    use_e = bool(rec.email) and maybe(rng, 0.85)
    use_w = bool(rec.web) and maybe(rng, 0.6)
    use_m = bool(rec.mobile) and maybe(rng, 0.5)
    if use_p:
        tel = rec.phone
        if ver == "4.0" and maybe(rng, 0.6):
            tel = re.sub(r"[^\d+]+", "-", rec.phone).strip("-")
            L.append('TEL;VALUE=uri;TYPE="work,voice":tel:' + tel)
        else:
            L.append({"2.1": "TEL;WORK;VOICE:", "3.0": "TEL;TYPE=WORK,VOICE:", "4.0": "TEL;TYPE=work:"}[ver] + tel)
    if use_f:
        L.append({"2.1": "TEL;WORK;FAX:", "3.0": "TEL;TYPE=WORK,FAX:", "4.0": "TEL;TYPE=fax:"}[ver] + rec.fax)
    if use_m:
        L.append({"2.1": "TEL;CELL:", "3.0": "TEL;TYPE=CELL:", "4.0": "TEL;TYPE=cell:"}[ver] + rec.mobile)
    if use_e:
        L.append({"2.1": "EMAIL;INTERNET:", "3.0": "EMAIL;TYPE=INTERNET,WORK:", "4.0": "EMAIL;TYPE=work:"}[ver] + rec.email)
    if use_w:
        L.append("URL" + pick(rng, "", ";TYPE=WORK") + ":" + rec.web)
    if ver == "4.0" and maybe(rng, 0.5):
        L.append("REV:20240312T101500Z")
    if ver == "3.0" and maybe(rng, 0.4):
        L.append("PRODID:-//Apple Inc.//iPhone OS 17.2//EN")
    L.append("END:VCARD")
    text = "\r\n".join(vfold(x) for x in L) + "\r\n"
    phone_truth = tel if use_p else (rec.mobile if use_m else "")
    f = fields(rec, phone=False, fax=use_f, email=use_e, web=use_w, person=pa, Telefon=phone_truth)
    return text, f


def recipient_block(rec, rng, herrn_own_line=True):
    lines = []
    pa = None
    if maybe(rng, 0.2):
        lines.append("Firma")
    cl, b2, b3 = company_lines(rec, rng)
    lines += cl
    if rec.person and maybe(rng, 0.75):
        p = rec.person
        how = rng.randrange(6)
        t = (p["title"] + " ") if p["title"] else ""
        if how == 0:
            lines.append("z. Hd. %s %s%s %s" % (p["anrede"], t, p["given"], p["sur"]))
            pa = (True, bool(t))
        elif how == 1:
            lines.append(pick(rng, "z. Hd.", "zu Händen", "Attn.", "z.Hd."))
            lines.append("%s %s%s %s" % (p["anrede"] if p["anrede"] == "Frau" else "Herrn", t, p["given"], p["sur"]))
            pa = (True, bool(t))
        elif how == 2:
            lines.append("Herrn" if p["anrede"] == "Herr" else "Frau")
            lines.append("%s%s %s" % (t, p["given"], p["sur"]))
            pa = (True, bool(t))
        elif how == 3:
            lines.append("Attn. %s%s %s" % (t, p["given"], p["sur"]))
            pa = (False, bool(t))
        elif how == 4:
            lines.append("zu Händen %s %s %s" % ("Herrn" if p["anrede"] == "Herr" else "Frau", p["given"], p["sur"]))
            pa = (True, False)
        else:
            lines.append("%s%s %s" % (t, p["given"], p["sur"]))
            pa = (False, bool(t))
    lines.append(rec.street)
    lines.append(rec.plzort(prefix_p=0.35))
    if maybe(rng, 0.35):
        lines.append(rec.land_name().upper())
    return lines, pa, b2, b3


def L_letter(rec, rng):
    lines = []
    if maybe(rng, 0.25):
        lines.append(pick(rng, "Einschreiben", "Per E-Mail vorab", "Vertraulich", "Einschreiben mit Rückschein"))
        lines.append("")
    b, pa, b2, b3 = recipient_block(rec, rng)
    lines += b
    if maybe(rng, 0.35):
        lines += ["", pick(rng, "Ihr Zeichen: ab/123", "Datum: 14.02.2024", "Betreff: Auskunftsersuchen nach Art. 15 DSGVO", "Unser Zeichen: KB-2024-17")]
    f = fields(rec, phone=False, fax=False, email=False, web=False, person=pa, bez2=b2, bez3=b3)
    return "\n".join(lines), f


def L_invoice(rec, rng):
    lines = []
    doc = pick(rng, "RECHNUNG", "Rechnung", "Lieferschein", "LIEFERSCHEIN", "Gutschrift", "Auftragsbestätigung", "Proforma-Rechnung")
    top = maybe(rng, 0.5)
    if top:
        lines += [doc, ""]
    lines.append(pick(rng, "Rechnungsadresse:", "Rechnungsempfänger", "Lieferadresse:", "Kunde:", "Empfänger", "Rechnungsanschrift"))
    b, pa, b2, b3 = recipient_block(rec, rng)
    lines += b
    use_p = bool(rec.phone) and maybe(rng, 0.3)
    use_e = bool(rec.email) and maybe(rng, 0.3)
    if use_p:
        lines.append(lbl(rng, "tel") + " " + rec.phone)
    if use_e:
        lines.append(lbl(rng, "mail") + " " + rec.email)
    lines.append("")
    meta = [("Rechnungsnummer" if "echnung" in doc.lower() else "Beleg-Nr.", "%s-%d-%04d" % (pick(rng, "RE", "LS", "AB"), 2024, rng.randint(1, 9999))),
            ("Kundennummer", str(rng.randint(10000, 99999))),
            ("Datum", "%02d.%02d.2024" % (rng.randint(1, 28), rng.randint(1, 12)))]
    if rec.land == "A" and maybe(rng, 0.4):
        meta.append(("UID-Nr. Kunde", "ATU%08d" % rng.randint(10000000, 99999999)))
    sep = pick(rng, ": ", "\t", "  ")
    lines += [k + sep + v for k, v in meta]
    if not top:
        lines += ["", doc + " Nr. " + meta[0][1]]
    if maybe(rng, 0.5):
        lines += ["", "Pos.\tMenge\tBezeichnung\tEinzelpreis\tGesamt", "1\t2\tWartung Q1\t120,00 €\t240,00 €"]
    f = fields(rec, phone=use_p, fax=False, email=use_e, web=False, person=pa, bez2=b2, bez3=b3)
    return "\n".join(lines), f


CHATTERS = ["Jan", "Lisa", "Mehmet", "Sarah K.", "Tobi", "Marie Schulte", "Chris"]


def L_chat(rec, rng):
    who = pick(rng, *CHATTERS)
    style = rng.randrange(3)
    hh, mm = rng.randint(7, 18), rng.randint(0, 59)
    if style == 0:
        pre = lambda m: "[%02d:%02d] %s: %s" % (hh, mm, who, m)
    elif style == 1:
        pre = lambda m: "[%02d.%02d.24, %02d:%02d:%02d] %s: %s" % (rng.randint(1, 28), rng.randint(1, 12), hh, mm, rng.randint(0, 59), who, m)
    else:
        pre = lambda m: m
    L = []
    if style == 2:
        L.append("%s  %02d:%02d" % (who, hh, mm))
    intro = pick(rng, "hier die Adresse vom Lieferanten 👇", "Adresse für die Rechnung:", "kannst du das bitte eintragen?",
                 "Hab die Daten gefunden", "Hallo, hier wie besprochen:", "für morgen 🚚")
    L.append(pre(intro))
    pa = None
    body = []
    cl, b2, b3 = company_lines(rec, rng, allow_dept=False)
    body += cl
    if rec.person and maybe(rng, 0.6):
        ps, sa, stt = rec.person_str()
        body.append(pick(rng, "Ansprechpartner: ", "z. Hd. ", "") + ps)
        pa = (sa, stt)
    emo_st = pick(rng, "", "", " 🏢", " 📍")
    body.append(rec.street + emo_st)
    body.append(rec.plzort(prefix_p=0.1) + pick(rng, "", "", " 🇩🇪" if rec.land == "D" else " 🇦🇹" if rec.land == "A" else ""))
    use_p = bool(rec.phone) and maybe(rng, 0.6)
    use_e = bool(rec.email) and maybe(rng, 0.4)
    if use_p:
        body.append(pick(rng, "Tel ", "☎️ ", "📞", "Tel.: ", "") + rec.phone + pick(rng, "", " 👍", " (Zentrale)"))
    if use_e:
        body.append(rec.email)
    if maybe(rng, 0.3) and style != 2:
        # one message holding the whole address on one line
        L.append(pre(", ".join(body)))
    elif style == 2:
        L += body
    else:
        L.append(pre(body[0]))
        L += body[1:]
    if maybe(rng, 0.5):
        L.append(pre(pick(rng, "danke dir! 🙏", "👍", "Liefertermin ist Dienstag", "ok")) if style != 2 else pick(rng, "👍 1", "Gesehen", "Antworten"))
    f = fields(rec, phone=use_p, fax=False, email=use_e, web=False, person=pa, bez2=b2, bez3=b3)
    return "\n".join(L), f


def L_contactpage(rec, rng):
    L = []
    if maybe(rng, 0.3):
        L += [pick(rng, *NAV), ""]
    L.append(pick(rng, "Kontakt & Anfahrt", "So finden Sie uns", "Kontakt", "Anfahrt", "Kontaktieren Sie uns", "Standort"))
    if maybe(rng, 0.4):
        L.append(pick(rng, "Wir freuen uns auf Ihre Nachricht!", "Sie haben Fragen? Wir sind für Sie da.", ""))
    L.append("")
    cl, b2, b3 = company_lines(rec, rng)
    L += cl
    if maybe(rng, 0.5):
        L += [rec.street, rec.plzort(nbsp=maybe(rng, 0.3))]
    else:
        L.append("%s%s%s" % (rec.street, pick(rng, ", ", " | ", " · ", " – "), rec.plzort()))
    use_p = bool(rec.phone) and maybe(rng, 0.85)
    use_f = bool(rec.fax) and maybe(rng, 0.7)
    use_e = bool(rec.email) and maybe(rng, 0.8)
    use_w = bool(rec.web) and maybe(rng, 0.3)
    lab_below = maybe(rng, 0.35)
    L.append("")
    for use, kind, val, emo in ((use_p, "tel", rec.phone, "📞 "), (use_f, "fax", rec.fax, "📠 "), (use_e, "mail", rec.email, "✉️ "), (use_w, "web", rec.web, "🌐 ")):
        if not use:
            continue
        if lab_below:
            L += [{"tel": pick(rng, "Telefon", "Tel.", "Phone"), "fax": pick(rng, "Fax", "Telefax"),
                   "mail": pick(rng, "E-Mail", "Mail"), "web": pick(rng, "Web", "Internet")}[kind], val]
        elif maybe(rng, 0.3):
            L.append(emo + val)
        else:
            L.append(lbl(rng, kind) + pick(rng, " ", "\t", "\u00a0") + val)
    pa = None
    if rec.person and maybe(rng, 0.5):
        ps, sa, stt = rec.person_str()
        L += ["", pick(rng, "Ihr Ansprechpartner", "Ansprechpartner:", "Ihre Ansprechperson"), ps]
        pa = (sa, stt)
        if maybe(rng, 0.5):
            L.append(rec.person["role"])
    L.append("")
    L.append(pick(rng, "Öffnungszeiten\nMo–Do 08:00 – 16:30 Uhr\nFr 08:00 – 13:00 Uhr", "Öffnungszeiten: Mo–Fr 9–17 Uhr",
                  "Parkplätze direkt vor dem Haus.", "Kartendaten © 2024 GeoBasis-DE/BKG\nRoute planen", "Route planen ›", "Google Maps laden\nMit dem Laden der Karte akzeptieren Sie die Datenschutzerklärung."))
    f = fields(rec, phone=use_p, fax=use_f, email=use_e, web=use_w, person=pa, bez2=b2, bez3=b3)
    return "\n".join(L), f


LAYOUTS = [
    ("searchhit", L_searchhit),
    ("sentence", L_sentence),
    ("imprint", L_imprint),
    ("directory", L_directory),
    ("profile", L_profile),
    ("webform", L_form),
    ("tsvrow", L_tsvrow),
    ("csvrow", L_csvrow),
    ("signature", L_signature),
    ("mailcard", L_mailcard),
    ("vcard", L_vcard),
    ("letterblock", L_letter),
    ("invoice", L_invoice),
    ("chat", L_chat),
    ("contactpage", L_contactpage),
]


# ================================================================== non-addresses
FOREIGN = [
    "Acme Widgets Ltd\n14 Market Street\nManchester M1 1PW\nUnited Kingdom\nTel. +44 161 496 0000",
    "Boulangerie Moreau SARL\n12 rue de la République\n69002 Lyon\nFrance",
    "Brightline Software Inc.\n500 Howard Street, Suite 300\nSan Francisco, CA 94105\nUSA",
    "Van Dijk Logistiek B.V.\nKeizersgracht 221\n1016 DV Amsterdam\nNederland\n+31 20 555 0101",
    "Ferramenta Bianchi S.r.l., Via Roma 45, 20121 Milano MI, Italia",
    "Nordisk Design ApS · Vesterbrogade 10 · 1620 København V · Danmark",
    "Kowalski Sp. z o.o.\nul. Marszałkowska 84\n00-514 Warszawa\nPolska",
]


def nonaddr_misc(rng, rows):
    kind = rng.randrange(9)
    r = rng.choice(rows)
    city = r["city"]
    if kind == 0:
        return "%s (dpa) – Der Stadtrat von %s hat am Dienstag den Haushalt für 2025 beschlossen. Geplant sind Investitionen von 42 Millionen Euro, unter anderem in Schulen und den Radverkehr. Die Opposition kritisierte die hohe Neuverschuldung." % (city, city)
    if kind == 1:
        return pick(rng, "Öffnungszeiten\nMontag\t08:00–12:00\t13:00–17:00\nDienstag\t08:00–12:00\t13:00–17:00\nMittwoch\t08:00–12:00\nDonnerstag\t08:00–12:00\t13:00–18:00\nFreitag\t08:00–12:00\nSamstag, Sonntag\tgeschlossen",
                    "Mo–Fr: 9:00 – 18:00 Uhr\r\nSa: 10:00 – 14:00 Uhr\r\nSo. & Feiertage geschlossen\r\nTelefonische Sprechzeiten wie oben")
    if kind == 2:
        return pick(rng, "def parse_row(line):\n    pieces = line.split(';')\n    return {'name': pieces[0], 'plz': pieces[2]}\n",
                    "SELECT firma, strasse, plz, ort\nFROM kunden\nWHERE land = 'D'\nORDER BY plz;",
                    '{\n  "street": "",\n  "postcode": "",\n  "city": "",\n  "country": "DE"\n}')
    if kind == 3:
        return "[09:12] %s: Kommst du heute ins Büro?\n[09:13] Lisa: ne, Homeoffice 🏠\n[09:13] %s: ok, Meeting um 11 dann per Teams\n[09:14] Lisa: 👍" % (pick(rng, *CHATTERS), "Jan")
    if kind == 4:
        return pick(rng, "Einkaufsliste: Milch, Eier, 2x Brot, Tomaten\nOma anrufen wegen Sonntag!\nPaket bei Nachbarn abholen (Hausnr. 12)",
                    "Notiz: Steuererklärung bis 31.07. abgeben, Belege liegen im Ordner \"2023\". Termin Zahnarzt Do 14:30.",
                    "Hallo Mama, bin gut in %s angekommen. Zug hatte 20 Min Verspätung. Melde mich heute Abend! ❤️" % city)
    if kind == 5:
        return rng.choice(FOREIGN)
    if kind == 6:
        return "Wir suchen ab sofort eine/n Sachbearbeiter/in (m/w/d) in Vollzeit für unseren Standort in %s. Ihre Aufgaben: Auftragsabwicklung, Kundenbetreuung, Reklamationen. Bewerbungen bitte über unser Karriereportal." % city
    if kind == 7:
        return "Protokoll Teamrunde 14.03.\n1. Budget Q2 – offen\n2. Umzug Server: Termin KW 18\n3. Sonstiges: Sommerfest in %s, Anmeldung bis 30.04." % city
    return "Sendungsverfolgung\nIhre Sendung 00340434161234567890 wurde am 12.03. um 14:02 zugestellt.\nZustellort: Briefkasten\nZustellbasis %s" % city


def nonaddr_list(rng, rows):
    n = rng.randint(2, 4)
    pickd = rng.sample(rows, n)
    style = rng.randrange(3)
    out = []
    if style == 0:
        out.append(pick(rng, "Unsere Standorte", "Weitere Anbieter in Ihrer Nähe", "Teilnehmende Einrichtungen"))
        for i, r in enumerate(pickd, 1):
            out.append("%d. %s, %s, %s %s" % (i, r["company"], r["street"], r["postcode"], r["city"]))
    elif style == 1:
        for r in pickd:
            out += [r["company"], r["street"], "%s %s" % (r["postcode"], r["city"]), ""]
    else:
        out.append("Firma\tStraße\tPLZ\tOrt")
        for r in pickd:
            out.append("\t".join((r["company"], r["street"], r["postcode"], r["city"])))
    return "\n".join(out).rstrip("\n")


# ================================================================== assembly and checks
def finish_text(text, rng, layout):
    if layout == "vcard":
        return text
    if layout in ("tsvrow", "csvrow"):
        if rng.random() < 0.6:
            text = text.replace("\n", "\r\n")
        return text
    r = rng.random()
    if r < 0.25:
        text = text.replace("\n", "\r\n")
    if rng.random() < 0.1:
        text = "\n" + text
    if rng.random() < 0.15:
        text = text + pick(rng, "\n", "\n\n", " ")
    if rng.random() < 0.1:
        text = "\n".join(("  " + ln if ln.strip() else ln) for ln in text.split("\n"))
    return text


def squash(s):
    return "".join(s.split())


def check(rec, layout):
    t = squash(rec["text"])
    if layout == "vcard":
        t = t.replace("\\,", ",").replace("\\;", ";").replace("\\\\", "\\")
    f = rec["fields"]
    bad = []
    for k in KEYS:
        v = f[k]
        if not v or k == "Land":
            continue
        sv = squash(v)
        if sv in t:
            continue
        if k == "Ansprechpartner1" and all(squash(x) in t for x in v.split(" ")):
            continue          # given name and surname in separate fields or reversed
        if k == "Strasse":   # street and number in separate fields, joined with one blank
            continue_ok = all(squash(x) in t for x in split_street(v))
            if continue_ok:
                continue
        bad.append((k, v))
    return bad


def build():
    rng = random.Random(SEED)
    rows = load_rows()
    order = rows[:]
    rng.shuffle(order)
    pos = 0
    out = []
    nid = 0
    swiss_left = SWISS[:]
    for name, fn in LAYOUTS:
        n = rng.randint(*PER_LAYOUT)
        for j in range(n):
            if rng.random() < 0.045 and name not in ("tsvrow",):
                sw = rng.choice(SWISS)
                rec = Rec(rng, swiss=sw)
            else:
                row = order[pos % len(order)]
                pos += 1
                rec = Rec(rng, row=row)
            text, f = fn(rec, rng)
            text = finish_text(text, rng, name)
            nid += 1
            item = {"id": nid, "layout": name, "address": True, "text": text, "fields": f}
            bad = check(item, name)
            if bad:
                raise SystemExit("self-check failed id %d %s: %r\n%s" % (nid, name, bad, text))
            out.append(item)
    empty = dict.fromkeys(KEYS, "")
    for name, fn, n in (("noaddr_misc", nonaddr_misc, 36), ("noaddr_list", nonaddr_list, 24)):
        for j in range(n):
            text = fn(rng, rows)
            if rng.random() < 0.2:
                text = text.replace("\n", "\r\n")
            nid += 1
            out.append({"id": nid, "layout": name, "address": False, "text": text, "fields": dict(empty)})
    return out


def serialise(items):
    return "".join(json.dumps(it, ensure_ascii=False) + "\n" for it in items).encode("utf-8")


def main():
    data = serialise(build())
    if "--check" in sys.argv:
        again = serialise(build())
        assert again == data, "not deterministic"
        print("deterministic: same seed, same bytes")
    dst = os.path.join(HERE, "corpus.jsonl")
    tmp = dst + ".tmp"
    with open(tmp, "wb") as fh:
        fh.write(data)
    os.replace(tmp, dst)
    # parse back
    ids = set()
    counts = {}
    with open(dst, encoding="utf-8") as fh:
        for line in fh:
            o = json.loads(line)
            assert list(o.keys()) == ["id", "layout", "address", "text", "fields"]
            assert list(o["fields"].keys()) == KEYS
            assert o["id"] not in ids
            ids.add(o["id"])
            counts[o["layout"]] = counts.get(o["layout"], 0) + 1
    for k, v in counts.items():
        print("%-12s %d" % (k, v))
    print("total", len(ids))


if __name__ == "__main__":
    main()
