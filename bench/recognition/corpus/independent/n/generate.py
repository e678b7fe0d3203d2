#!/usr/bin/python3
"""Labelled screen copies of addresses inside everyday running text.

Reads the shared organisation list, takes the rows whose line index leaves 1
when divided by 3, and writes corpus.jsonl beside this file. Standard library
only, fixed seed: the same input always gives the same bytes.

    /usr/bin/python3 generate.py           write corpus.jsonl
    /usr/bin/python3 generate.py --check   regenerate and compare with the file
"""
import json
import os
import random
import re
import sys

SEED = 14000
HERE = os.path.dirname(os.path.abspath(__file__))
FIELDS = ["Firmenbez1", "FirmenBez2", "FirmenBez3", "Anrede_AP1", "Titel_AP1",
          "Ansprechpartner1", "Strasse", "plz", "Ort", "Land", "Telefon", "Fax",
          "Email", "Internet"]
NB = "\u00a0"


def find_organisations():
    env = os.environ.get("KOLVARA_ORGANISATIONS")
    if env:
        return env
    d = HERE
    for _ in range(10):
        for cand in (os.path.join(d, "shared", "data", "organisations.jsonl"),
                     os.path.join(d, "..", "shared", "data", "organisations.jsonl")):
            if os.path.exists(cand):
                return os.path.normpath(cand)
        d = os.path.dirname(d)
    return "/work/shared/data/organisations.jsonl"


# Invented firms at real Swiss and Liechtenstein postcodes.
ALPINE = [
    ("Brunnacher Treuhand AG", "Löwenstrasse 29", "8001", "Zürich", "CH", "+41 44 212 47 80", "", "info@brunnacher-treuhand.ch", "https://www.brunnacher-treuhand.ch"),
    ("Aaretal Holzbau GmbH", "Thunstrasse 112", "3074", "Muri bei Bern", "CH", "+41 31 951 22 04", "+41 31 951 22 05", "kontakt@aaretal-holzbau.ch", "https://aaretal-holzbau.ch"),
    ("Rheinknie Laborbedarf AG", "Güterstrasse 86", "4053", "Basel", "CH", "+41 61 361 09 30", "", "service@rheinknie-labor.ch", "https://www.rheinknie-labor.ch"),
    ("Pilatus Reisen & Events GmbH", "Pilatusstrasse 15", "6003", "Luzern", "CH", "+41 41 210 55 66", "", "hallo@pilatus-events.ch", ""),
    ("Gallus Druck AG", "Rorschacher Strasse 150", "9000", "St. Gallen", "CH", "+41 71 244 81 10", "+41 71 244 81 11", "auftrag@gallusdruck.ch", "https://www.gallusdruck.ch"),
    ("Eulachtal Sanitär AG", "Technikumstrasse 38", "8400", "Winterthur", "CH", "+41 52 213 40 70", "", "info@eulachtal-sanitaer.ch", ""),
    ("Zugerland Vermögensberatung AG", "Baarerstrasse 43", "6300", "Zug", "CH", "+41 41 729 14 00", "", "office@zugerland-vb.ch", "https://www.zugerland-vb.ch"),
    ("Bündner Bergbahntechnik AG", "Grabenstrasse 9", "7000", "Chur", "CH", "+41 81 252 63 90", "", "info@bbt-chur.ch", "https://www.bbt-chur.ch"),
    ("Rheintal Präzisionsteile Anstalt", "Landstrasse 121", "9494", "Schaan", "FL", "+423 232 45 60", "+423 232 45 61", "info@rtp-schaan.li", "https://www.rtp-schaan.li"),
    ("Vaduzer Verwaltungs- und Treuhand AG", "Städtle 17", "9490", "Vaduz", "FL", "+423 237 81 00", "", "mail@vvt.li", "https://www.vvt.li"),
    ("Gutenberg Elektro Anstalt", "Feldstrasse 4", "9496", "Balzers", "FL", "+423 384 12 77", "", "info@gutenberg-elektro.li", ""),
    ("Alpenblick Gartenbau Est.", "Meierhofstrasse 26", "9495", "Triesen", "FL", "+423 392 30 15", "", "garten@alpenblick.li", "https://alpenblick.li"),
]

FIRST_F = ["Anna", "Katrin", "Sabine", "Julia", "Monika", "Petra", "Lena", "Claudia", "Birgit", "Elisabeth", "Sandra", "Nicole", "Verena", "Ursula", "Miriam", "Johanna", "Stefanie", "Ines"]
FIRST_M = ["Thomas", "Michael", "Stefan", "Andreas", "Markus", "Jürgen", "Florian", "Christian", "Peter", "Tobias", "Wolfgang", "Lukas", "Matthias", "Gerhard", "Bernd", "Jan", "Sebastian", "Rainer"]
LAST = ["Berger", "Kraus", "Hofmann", "Wagner", "Schreiber", "Lehmann", "Maier", "Huber", "Brandstätter", "Köhler", "Winkler", "Pichler", "Zimmermann", "Neumann", "Fuchs", "Lindner", "Gruber", "Seidl", "Ostermann", "Vogt", "Reiter", "Krämer", "Hartl", "Eder", "Schäfer", "Weiß", "Moser", "Baumgartner"]
TITLES_D = ["Dr.", "Dr.", "Prof. Dr.", "Dipl.-Ing.", "Dipl.-Kfm."]
TITLES_A = ["Mag.", "Mag.", "Dr.", "DI", "Ing.", "Mag. Dr."]
ME = ["Jonas", "Sarah", "Tim", "Hanna", "Felix", "Lisa", "Paul", "Marie", "Ben", "Carla"]
MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"]
WEEKDAYS = ["Mo.", "Di.", "Mi.", "Do.", "Fr."]


class Org:
    def __init__(self, name, street, plz, ort, land, phone, fax, email, web):
        self.name, self.street, self.plz, self.ort, self.land = name, street, plz, ort, land
        self.phone, self.fax, self.email, self.web = phone, fax, email, web


FIRM = re.compile(r"(GmbH|\bAG\b|\bKG\b|\bSE\b|S\.E\.|e\.K\.|\bUG\b|Ges\.?m\.?b\.?H|B\.V\.|Ltd|Inc\b|mbH|OHG|"
                  r"Limited|S\.A\.|e\.U\.|Anstalt|Est\.)")
AUTHORITY = re.compile(r"(amt\b|Amt|Bezirkshauptmannschaft|[Gg]emeinde|Stadt|Magistrat|Behörde|[Dd]irektion|Ministerium|"
                       r"Bundes|Landes|[Gg]ericht|[Kk]ammer|Beauftragte|Regierung|Polizei|[Kk]asse)")


def load_orgs():
    rows = []
    with open(find_organisations(), encoding="utf-8") as f:
        for i, line in enumerate(f):
            if i % 3 != 1:
                continue
            r = json.loads(line)
            if not (r["company"] and r["street"] and r["postcode"] and r["city"]):
                continue
            land = "A" if r["country"] == "AT" else "D"
            rows.append(Org(r["company"].strip(), r["street"].strip(), r["postcode"].strip(),
                            r["city"].strip(), land, r["phone"], r["fax"], r["email"], r["web"]))
    return rows


# ---------------------------------------------------------------- pieces

def person(rng, land):
    female = rng.random() < 0.5
    first = rng.choice(FIRST_F if female else FIRST_M)
    last = rng.choice(LAST)
    title = ""
    if rng.random() < 0.3:
        title = rng.choice(TITLES_A if land == "A" else TITLES_D)
    return {"female": female, "first": first, "last": last, "title": title}


def put_person(rec, p, style):
    """Print a contact person and record what the text actually shows.

    style: full  "Frau Dr. Anna Berger"   dativ "Herrn Dr. Thomas Kraus"
           bare  "Dr. Anna Berger"        init  "A. Berger"
    """
    anrede = "Frau" if p["female"] else "Herr"
    shown_anrede = ""
    if style == "init":
        name = p["first"][0] + ". " + p["last"]
        s = (p["title"] + " " if p["title"] else "") + name
    else:
        name = p["first"] + " " + p["last"]
        s = (p["title"] + " " if p["title"] else "") + name
        if style in ("full", "dativ"):
            word = "Herrn" if (style == "dativ" and not p["female"]) else anrede
            s = word + " " + s
            shown_anrede = anrede
    if not rec.f["Ansprechpartner1"]:
        rec.f["Anrede_AP1"] = shown_anrede
        rec.f["Titel_AP1"] = p["title"]
        rec.f["Ansprechpartner1"] = name
    return s


def greet_name(p):
    t = (p["title"] + " ") if p["title"].startswith(("Dr", "Prof", "Mag. Dr")) else ""
    return ("Frau " if p["female"] else "Herr ") + t + p["last"]


def fmt_phone(rng, raw, style=None):
    """A number the way people type it; the style is shared with the fax."""
    raw = raw.strip()
    m = re.match(r"^\+(49|43|41|423) (\d+) (\d+)$", raw)
    if not m:
        return raw
    cc, area, sub = m.groups()
    if style is None:
        style = rng.randrange(9)
    if cc == "423":
        return raw if style % 2 else "+423 " + (area + sub)
    nat = "0" + area
    if cc == "41":
        return [raw, nat + " " + sub, "+41 (0)" + area + " " + sub][style % 3]
    if style == 0:
        return raw
    if style == 1:
        return nat + " " + sub
    if style == 2:
        return "(" + nat + ") " + sub
    if style == 3:
        return nat + "/" + sub
    if style == 4:
        return "+" + cc + " (0)" + area + " " + sub
    if style == 5:
        return nat + " - " + sub
    if style == 6:
        return "+" + cc + "-" + area + "-" + sub
    if style == 7 and len(sub) % 2 == 0:
        return "0" + area + " " + " ".join(sub[i:i + 2] for i in range(0, len(sub), 2))
    if style == 7:
        return nat + " " + sub
    return "+" + cc + " " + area + " " + sub


def web_shown(rng, web):
    w = web.strip()
    if not w:
        return ""
    r = rng.random()
    if r < 0.45:
        w = re.sub(r"^https?://", "", w)
    if w.endswith("/") and w.count("/") <= 3 and rng.random() < 0.7:
        w = w[:-1]
    return w


def plz_shown(rng, o):
    if rng.random() < 0.1:
        pre = {"D": "D-", "A": "A-", "CH": "CH-", "FL": "FL-"}[o.land]
        return pre + o.plz
    return o.plz


class Rec:
    """One text under construction and the truth of what it prints."""

    def __init__(self, rng, o):
        self.rng, self.o = rng, o
        self.f = {k: "" for k in FIELDS}
        self.f["Land"] = o.land
        self.pstyle = rng.randrange(9)

    def name(self):
        self.f["Firmenbez1"] = self.o.name
        return self.o.name

    def street(self):
        self.f["Strasse"] = self.o.street
        return self.o.street

    def city(self, nbsp=False):
        self.f["plz"], self.f["Ort"] = self.o.plz, self.o.ort
        return plz_shown(self.rng, self.o) + (NB if nbsp else " ") + self.o.ort

    def addr(self, sep=", "):
        return self.street() + sep + self.city(nbsp=self.rng.random() < 0.15)

    def tel(self):
        if not self.o.phone:
            return ""
        self.f["Telefon"] = fmt_phone(self.rng, self.o.phone, self.pstyle)
        return self.f["Telefon"]

    def fax(self):
        if not self.o.fax:
            return ""
        self.f["Fax"] = fmt_phone(self.rng, self.o.fax, self.pstyle)
        return self.f["Fax"]

    def mail(self):
        self.f["Email"] = self.o.email.strip()
        return self.f["Email"]

    def web(self):
        self.f["Internet"] = web_shown(self.rng, self.o.web)
        return self.f["Internet"]


def at_street(street):
    """The preposition a German sentence puts before a street: in der / am / an der address."""
    words = re.sub(r"\s*\d.*$", "", street).split()
    if not words or words[0] in ("Am", "An", "Im", "In", "Auf", "Zum", "Zur", "Unter", "Hinter", "Postfach"):
        return "unter der Anschrift "
    last = words[-1].lower()
    if last.endswith("gelände"):
        return "im "
    if re.search(r"(straße|strasse|str\.|gasse|allee|chaussee|zeile|lände|anlage|promenade|landstraße)$", last):
        return "in der "
    if re.search(r"(weg|platz|ring|damm|markt|graben|steig|kai|berg|park|hof|gürtel|wall)$", last):
        return "am "
    if re.search(r"(gelände|zentrum|center|haus|tal|feld)$", last):
        return "im "
    return "unter der Anschrift "


FEMININE_HEAD = re.compile(
    r"(ung|schaft|kammer|kasse|schule|heit|keit|ion|ität|bank|gemeinde|stadt|behörde|anstalt|apotheke|partei|polizei|"
    r"klinik|akademie|agentur|stiftung|direktion|gesellschaft|versicherung|verwaltung|bibliothek|zentrale|union|"
    r"kirche|kommission|genossenschaft|praxis|kanzlei|börse|bahn|post|redaktion|anwaltschaft|ei)$", re.I)
LEGAL_FEMININE = re.compile(r"(GmbH|\bAG|\bKG|\bSE|S\.E\.|\bUG|Ges\.?m\.?b\.?H\.?|mbH|GesmbH|Anstalt|Est\.|\bOG|\bKGaA)"
                            r"(\s*\(haftungsbeschränkt\)|\s*&\s*Co\.?\s*(KG|OG|KGaA)|\s+Nfg\.?.*)?\s*$")


def takes_die(name):
    """Whether a sentence may put "die"/"der" before the name: firms with a
    feminine legal form, and names whose first word is a feminine noun."""
    if LEGAL_FEMININE.search(name):
        return True
    words = [w for w in re.split(r"[\s,(]", name.strip()) if w]
    first = words[0] if words else ""
    if len(words) > 1 and re.search(r"(isch|sch|lich|er|e)$", first) and first[:1].isupper():
        first = words[1]
    return bool(first) and first[0].isupper() and bool(FEMININE_HEAD.search(first))


ARTICLES = {"die": ("die", ""), "Die": ("Die", ""), "der": ("der", ""), "dervon": ("der", "von")}


def articles(text, name):
    fem = takes_die(name)

    def one(m):
        word = ARTICLES[m.group(1)][0 if fem else 1]
        return word + m.group(2) if word else ""
    return re.sub(r"§(dervon|die|Die|der)(\s)", one, text)


def date_de(rng, year=None):
    return "%d. %s %d" % (rng.randint(1, 28), rng.choice(MONTHS), year or rng.choice([2024, 2025, 2026]))


def date_num(rng):
    return "%02d.%02d.%d" % (rng.randint(1, 28), rng.randint(1, 12), rng.choice([2024, 2025, 2026]))


def contact_sentence(rec):
    """A sentence that gives phone / mail / web, whichever the source has."""
    rng, o = rec.rng, rec.o
    bits = []
    if o.phone and rng.random() < 0.85:
        bits.append(rng.choice(["telefonisch unter ", "unter der Nummer ", "per Telefon (", "telefonisch: "]) + "§T")
    if o.email and rng.random() < 0.85:
        bits.append(rng.choice(["per E-Mail an ", "per Mail an ", "unter "]) + "§E")
    if not bits:
        return ""
    s = rng.choice(["Sie erreichen uns ", "Erreichbar sind wir ", "Rückfragen gerne "]) + " oder ".join(bits)
    if "(" in s and ")" not in s:
        s = s.replace("§T", "§T)", 1)
    if "§T" in s:
        s = s.replace("§T", rec.tel())
    if "§E" in s:
        s = s.replace("§E", rec.mail())
    s += "."
    if o.fax and rng.random() < 0.35:
        s += " Fax: " + rec.fax() + "."
    if o.web and rng.random() < 0.5:
        s += rng.choice([" Weitere Informationen unter ", " Mehr auf ", " Online: "]) + rec.web() + "."
    return s


VOWELS = set("aeiouäöüyAEIOUÄÖÜ")


def syllable_cut(w, room):
    """The last place within room where a German word may be split: between
    two consonants before a vowel, or before sch; never inside ch, ck, ph, th,
    nor before r, h or s, nor inside bl, fl, gl, kl, pl, sp, st."""
    best = 0
    for i in range(3, min(room, len(w) - 3) + 1):
        a, c, n = w[i - 1], w[i], w[i + 1]
        if a in VOWELS:
            continue
        if w[i:i + 3] == "sch":
            best = i
        elif (c not in VOWELS and n in VOWELS and c not in "rhs" and a + c not in ("ch", "ck", "ph", "th", "sc")
              and not (c == "l" and a in "bfgkp") and not (a == "s" and c in "tp")):
            best = i
    return best


def wrap(rng, text, width, hyphen=False, protect=()):
    """Hard line breaks as a PDF copy gives them; long words may be split with a hyphen."""
    out = []
    for para in text.split("\n"):
        words = para.split(" ")
        line = ""
        for w in words:
            cand = (line + " " + w) if line else w
            if len(cand) <= width or not line:
                line = cand
                continue
            if (hyphen and len(w) >= 10 and w.isalpha() and not any(w in p for p in protect)
                    and rng.random() < 0.6):
                cut = syllable_cut(w, width - len(line) - 2)
                if cut:
                    out.append(line + " " + w[:cut] + "-")
                    line = w[cut:]
                    continue
            out.append(line)
            line = w
        out.append(line)
    return "\n".join(out)


# ---------------------------------------------------------------- layouts

def mail_reply(rng, o):
    """A reply in a mail program with the quoted message and its signature."""
    r = Rec(rng, o)
    p = person(rng, o.land)
    me = rng.choice(ME)
    subject = rng.choice(["Ihre Anfrage vom " + date_num(rng), "Angebot Wartungsvertrag", "Terminbestätigung",
                          "Rückfrage zu Ihrer Bestellung", "Unterlagen für die Anmeldung", "Re: Kostenvoranschlag"])
    top = rng.choice([
        "Hallo %s,\n\nvielen Dank, das passt so. Ich melde mich nächste Woche wegen des Termins.\n\nViele Grüße\n%s",
        "Sehr geehrte%s,\n\ndanke für die schnelle Antwort! Die Unterlagen schicke ich Ihnen per Post.\n\nMit freundlichen Grüßen\n%s",
        "Guten Tag %s,\n\nkurze Rückfrage: gilt das Angebot auch für zwei Standorte?\n\nLG %s",
    ])
    g = greet_name(p)
    if top.startswith("Sehr geehrte"):
        g = ("" if p["female"] else "r") + " " + g
    body = top % (g, me)
    q = []
    q.append(rng.choice(["Sehr geehrte Damen und Herren,", "Guten Tag,", "Hallo,"]))
    q.append("")
    in_body = rng.random() < 0.3
    if in_body:
        # the address stands in the message itself, the signature has none
        q.append("gerne bestätigen wir Ihren Termin am %s um %d:%s Uhr in unserer %s, %s, %s (%s)." % (
            date_num(rng), rng.randint(8, 16), rng.choice(["00", "30"]),
            rng.choice(["Geschäftsstelle", "Niederlassung", "Beratungsstelle", "Werkstatt"]), r.street(), r.city(),
            rng.choice(["Eingang über den Hof", "2. OG, bitte klingeln", "Parkplätze vor dem Haus", "barrierefrei"])))
    else:
        q.append(rng.choice([
            "anbei erhalten Sie wie besprochen unser Angebot. Es ist 30 Tage gültig.",
            "gerne bestätigen wir Ihnen den Termin. Bitte bringen Sie die Auftragsnummer mit.",
            "vielen Dank für Ihre Nachricht. Wir haben Ihr Anliegen an die zuständige Abteilung weitergeleitet.",
            "leider ist der Artikel derzeit nicht lieferbar; wir informieren Sie, sobald er wieder da ist.",
        ]))
    if in_body and rng.random() < 0.6:
        q.append(rng.choice(["Bitte bringen Sie Ihren Ausweis mit.", "Falls der Termin nicht passt, geben Sie uns kurz Bescheid.",
                             "Wir freuen uns auf Ihren Besuch!"]))
    q.append("")
    gr = rng.choice(["Mit freundlichen Grüßen", "Freundliche Grüße", "Beste Grüße", "Mit besten Grüßen"])
    q.append(gr.replace("ß", "ss") if o.land in ("CH", "FL") else gr)
    q.append("")
    q.append(put_person(r, p, rng.choice(["bare", "bare", "full"])))
    if rng.random() < 0.4:
        q.append(rng.choice(["Kundenservice", "Vertrieb Innendienst", "Sekretariat", "Buchhaltung"]))
    q.append(rng.choice(["", "--", "___________________________"]))
    q.append(r.name())
    if not in_body:
        q.append(r.street())
        q.append(r.city())
    cl = []
    if o.phone:
        cl.append(rng.choice(["Tel. ", "Telefon: ", "T ", "Tel.: "]) + r.tel())
    if o.fax and rng.random() < 0.7:
        cl.append(rng.choice(["Fax ", "Fax: ", "F "]) + r.fax())
    if rng.random() < 0.4 and cl:
        q.append(" | ".join(cl))
    else:
        q.extend(cl)
    if o.email:
        q.append(rng.choice(["E-Mail: ", "Mail: ", ""]) + r.mail())
    if o.web and rng.random() < 0.7:
        q.append(r.web())
    if rng.random() < 0.5:
        q.append("")
        q.append(rng.choice(["Geschäftsführung: " + rng.choice(FIRST_M) + " " + rng.choice(LAST) + " | Registergericht " + o.ort,
                             "Diese E-Mail kann vertrauliche Informationen enthalten. Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte den Absender.",
                             "Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken."]))
    hdr_mail = r.f["Email"] or "noreply@example.org"
    who = p["first"] + " " + p["last"]
    if rng.random() < 0.5:
        head = "Am %s um %02d:%02d schrieb %s <%s>:" % (date_num(rng), rng.randint(7, 18), rng.randint(0, 59), who, hdr_mail)
    else:
        head = "-----Ursprüngliche Nachricht-----\nVon: %s <%s>\nGesendet: %s\nAn: %s\nBetreff: %s" % (
            who, hdr_mail, date_de(rng), me.lower() + "@posteo.de", subject)
    quoted = "\n".join(("> " + l) if l else ">" for l in q) if head.startswith("Am") else "\n".join(q)
    text = body + "\n\n" + head + ("\n" if head.startswith("Am") else "\n\n") + quoted
    return text, r


def letter_body(rng, o):
    """The running text of a letter naming where to send or bring something."""
    r = Rec(rng, o)
    p = person(rng, o.land)
    opener = rng.choice(["Sehr geehrte Damen und Herren,", "Liebe Kolleginnen und Kollegen,", "Sehr geehrte Mitglieder,"])
    v = rng.randrange(6)
    if v == 4:
        s = ("bitte beachten Sie die neue Anschrift unseres Dienstleisters ab dem %s: %s, %s. Unter dieser Adresse "
             "ist §die %s ab sofort auch für Paketsendungen erreichbar%s." % (
                 date_de(rng), r.street(), r.city(), r.name(),
                 (", telefonisch weiterhin unter " + r.tel()) if o.phone else ""))
    elif v == 5:
        s = ("für die Prüfung der Unterlagen ist nicht mehr unser Büro zuständig, sondern %s (%s; %s). "
             "Wir haben Ihre Akte bereits dorthin weitergegeben – bitte wenden Sie sich direkt an %s." % (
                 r.name(), r.addr(), r.mail() or r.tel() or "Sprechzeiten nach Vereinbarung",
                 put_person(r, p, rng.choice(["dativ", "dativ", "init"]))))
    elif v == 0:
        s = ("bitte senden Sie die ausgefüllten Formulare bis spätestens %s an §die %s, %s. Ansprechpartner%s "
             "dort ist %s (%s)." % (date_de(rng), r.name(), r.addr(), "in" if p["female"] else "",
                                     put_person(r, p, rng.choice(["full", "bare"])), r.tel() or r.mail()))
    elif v == 1:
        s = ("die Schulung findet in den Räumen §dervon %s §AT%s in %s statt. Bei Fragen wenden Sie sich bitte an %s, "
             "%s." % (r.name(), r.street(), r.city(), put_person(r, p, "dativ"),
                      rng.choice(["Telefon ", "Tel. "]) + r.tel() if o.phone else "E-Mail " + r.mail()))
    elif v == 2:
        s = ("ab dem 1. %s übernimmt §die %s (%s) die Abrechnung für uns. Rechnungen richten Sie daher bitte "
             "künftig direkt dorthin; Rückfragen beantwortet das Team unter %s." % (
                 rng.choice(MONTHS), r.name(), r.addr(), r.mail() or r.tel()))
    else:
        s = ("wie telefonisch besprochen, bestätigen wir den Auftrag. Die Ware holen Sie bitte bei %s ab: %s, "
             "%s – %s." % (r.name(), r.street(), r.city(), rng.choice(["Mo. bis Fr. 8 bis 16 Uhr", "werktags ab 9 Uhr",
                                                                   "nach telefonischer Absprache"])))
        if o.phone:
            s += " Telefon vorab: " + r.tel() + "."
    if rng.random() < 0.3 and o.fax and not r.f["Fax"]:
        s += " Per Fax erreichen Sie die Stelle unter " + r.fax() + "."
    close = rng.choice(["Mit freundlichen Grüßen", "Freundliche Grüße", "Mit besten Grüßen"])
    extra = rng.choice(["Für Rückfragen stehen wir gern zur Verfügung.", "Vielen Dank für Ihre Mithilfe.", ""])
    text = opener + "\n\n" + s + "\n\n" + (extra + "\n\n" if extra else "") + close + "\n" + rng.choice(["i. A. ", ""]) + rng.choice(ME) + " " + rng.choice(LAST)
    if rng.random() < 0.5:
        text = wrap(rng, text, rng.randint(70, 95))
    return text, r


def press_release(rng, o):
    """A press release with its boilerplate and press contact block."""
    r = Rec(rng, o)
    p = person(rng, o.land)
    city_line = o.ort.upper() if rng.random() < 0.3 else o.ort
    lead = rng.choice([
        "%s, %s – %s erweitert das Angebot und stellt ab sofort zusätzliche Leistungen für Kundinnen und Kunden bereit.",
        "%s, %s. §Die %s zieht eine positive Bilanz des vergangenen Geschäftsjahres.",
        "%s, %s – Mit einem neuen Online-Portal vereinfacht %s die Antragstellung deutlich.",
    ])
    lead = lead % (city_line, date_de(rng), o.name)
    headline = rng.choice(["Neues Serviceangebot gestartet", "Erfolgreiches Jahr trotz schwieriger Lage",
                           "Digitaler Antrag jetzt möglich", "Standort wird ausgebaut"])
    parts = ["PRESSEMITTEILUNG" if rng.random() < 0.5 else "Pressemitteilung", "", headline, "", lead, "",
             "„Wir freuen uns über den Zuspruch“, sagt " + rng.choice(FIRST_M + FIRST_F) + " " + rng.choice(LAST) + ".", ""]
    about = rng.choice(["Über ", "Über §die ", "Zum Unternehmen: " if FIRM.search(o.name) else "Über uns: "])
    r.name()
    ab = about + o.name
    parts.append(ab if rng.random() < 0.5 else ab + ":")
    if rng.random() < 0.45:
        # the boilerplate carries the address, the press contact only a person
        parts.append("§Die %s mit Sitz §AT%s, %s, %s" % (
            o.name, r.street(), r.city(), rng.choice(["ist seit über 20 Jahren in der Region verwurzelt.",
                                                      "betreut Kundinnen und Kunden in ganz " +
                                                      {"D": "Deutschland", "A": "Österreich", "CH": "der Schweiz",
                                                       "FL": "Liechtenstein"}[o.land] + ".",
                                                      "beschäftigt rund %d Mitarbeitende." % rng.randint(20, 900)])))
        if o.web and rng.random() < 0.6:
            parts.append("Mehr unter " + r.web())
        parts.append("")
        s = rng.choice(["Pressekontakt: ", "Für Rückfragen: ", "Medienanfragen: "]) + put_person(r, p, rng.choice(["bare", "full", "init"]))
        if o.phone:
            s += rng.choice([", Tel. ", " · ", ", T "]) + r.tel()
        if o.email:
            s += rng.choice([", ", " · ", " – "]) + r.mail()
        parts.append(s)
        return "\n".join(parts), r
    parts.append(rng.choice(["Das Unternehmen hat seinen Sitz in ", "Sitz ist "]) + o.ort +
                 rng.choice([" und beschäftigt rund %d Mitarbeitende." % rng.randint(20, 900), "."]))
    parts.append("")
    parts.append(rng.choice(["Pressekontakt:", "Pressekontakt", "Kontakt für Medien:", "Medienkontakt"]))
    parts.append(put_person(r, p, rng.choice(["bare", "full"])))
    parts.append(o.name)
    if rng.random() < 0.5:
        r.f["FirmenBez2"] = rng.choice(["Unternehmenskommunikation", "Presse- und Öffentlichkeitsarbeit", "Marketing & PR"])
        parts.append(r.f["FirmenBez2"])
    parts.append(r.street())
    parts.append(r.city())
    if o.phone:
        parts.append(rng.choice(["Tel.: ", "Telefon ", "T: "]) + r.tel())
    if o.email:
        parts.append(rng.choice(["E-Mail: ", "Mail: "]) + r.mail())
    if o.web and rng.random() < 0.6:
        parts.append(r.web())
    return "\n".join(parts), r


def newsletter(rng, o):
    """The footer of a newsletter, the postal address in one run-on line."""
    r = Rec(rng, o)
    head = rng.choice(["📬 Unser Newsletter im %s" % rng.choice(MONTHS), "Neuigkeiten aus dem Haus", "Ihr monatlicher Überblick"])
    items = rng.sample(["• Neue Öffnungszeiten ab Montag", "• Webinar: Datenschutz im Alltag", "• 10 % Rabatt auf Zubehör",
                        "• Rückblick auf den Tag der offenen Tür", "• Stellenangebote im Überblick", "• Neue Broschüre zum Download"], 3)
    footer = []
    footer.append(rng.choice(["Sie erhalten diese E-Mail, weil Sie sich für unseren Newsletter angemeldet haben. Abmelden | Einstellungen ändern",
                              "Newsletter abbestellen · Im Browser ansehen · Datenschutz",
                              "Wenn Sie diese E-Mail nicht mehr erhalten möchten, können Sie sich hier abmelden."]))
    sep = rng.choice([" · ", " | ", ", ", " – "])
    bits = [r.name(), r.street(), r.city()]
    if o.phone and rng.random() < 0.7:
        bits.append(rng.choice(["Tel. ", "Telefon ", ""]) + r.tel())
    if o.email and rng.random() < 0.7:
        bits.append(r.mail())
    if o.web and rng.random() < 0.5:
        bits.append(r.web())
    footer.append(sep.join(bits))
    if o.land == "D" and FIRM.search(o.name) and rng.random() < 0.5:
        footer.append(rng.choice(["Geschäftsführer: ", "Vorstand: "]) + rng.choice(FIRST_M) + " " + rng.choice(LAST) + sep +
                      "Amtsgericht " + rng.choice(["München", "Köln", "Hamburg", "Berlin-Charlottenburg"]) + " HRB " + str(rng.randint(10000, 250000)))
    if rng.random() < 0.4:
        footer.insert(0, "©%d %s. Alle Rechte vorbehalten." % (rng.choice([2025, 2026]), o.name))
    teaser = rng.choice(["Jetzt lesen ›", "Liebe Leserinnen und Leser, der Sommer steht vor der Tür und wir haben einige Neuigkeiten für …\nWeiterlesen",
                         "Jetzt lesen ›", "Hallo " + rng.choice(ME) + ", schön, dass du dabei bist! Diesmal geht es um …"])
    text = head + "\n\n" + "\n".join(items) + "\n\n" + teaser + "\n\n" + "\n".join(footer)
    return text, r


def minutes(rng, o):
    """Meeting minutes: place given with the host's address."""
    r = Rec(rng, o)
    p = person(rng, o.land)
    lines = ["Protokoll der %s" % rng.choice(["Arbeitsgruppensitzung", "Projektbesprechung", "Mitgliederversammlung", "Steuerungsrunde"]),
             "Datum: " + date_num(rng) + ", " + "%d:00–%d:30 Uhr" % (rng.randint(9, 14), rng.randint(15, 17))]
    v = rng.randrange(3)
    if v == 0:
        lines.append("Ort: " + rng.choice(["Besprechungsraum 2, ", "Konferenzraum „Elbe“, ", ""]) + r.name() + ", " + r.addr())
    elif v == 1:
        lines.append("Ort: bei §der " + r.name() + " (" + r.addr() + ")")
    else:
        lines.append("Tagungsort:\t" + r.street() + ", " + r.city() + " (Gastgeber: " + r.name() + ")")
    lines.append("Leitung: " + put_person(r, p, rng.choice(["bare", "full"])) + " (" + (o.name if rng.random() < 0.5 else "Gastgeber") + ")")
    lines.append("Protokoll: " + rng.choice(ME) + " " + rng.choice(LAST))
    lines.append("")
    lines.append("TOP 1 Begrüßung und Genehmigung der Tagesordnung")
    lines.append("Die Tagesordnung wird ohne Änderungen angenommen.")
    lines.append("TOP 2 Sachstand")
    lines.append(rng.choice(["Die Umstellung ist zu 80 % abgeschlossen; Restarbeiten bis Ende des Quartals.",
                             "Der Förderantrag wurde eingereicht, eine Rückmeldung steht aus."]))
    lines.append("TOP 3 Verschiedenes")
    nxt = "Nächster Termin: " + date_num(rng) + ", gleicher Ort."
    if o.phone and rng.random() < 0.6:
        nxt += " Anmeldung über das Sekretariat, " + r.tel() + "."
    elif o.email:
        nxt += " Rückmeldungen bitte an " + r.mail() + "."
    lines.append(nxt)
    return "\n".join(lines), r


def event_page(rng, o):
    """An invitation or an event page with the venue."""
    r = Rec(rng, o)
    title = rng.choice(["Infoabend für Eltern", "Fachtag Digitalisierung", "Sommerfest 🎉", "Tag der offenen Tür",
                        "Workshop: Förderprogramme", "Netzwerktreffen Mittelstand"])
    lines = ["Startseite › Veranstaltungen › " + title.replace(" 🎉", "") if rng.random() < 0.5 else "Veranstaltungen", "", title,
             rng.choice(WEEKDAYS) + " " + date_num(rng) + " · " + "%d:%02d Uhr" % (rng.randint(9, 19), rng.choice([0, 30]))]
    v = rng.randrange(3)
    if v == 0:
        lines.append("📍 " + r.name() + ", " + r.addr())
    elif v == 1:
        lines += ["Veranstaltungsort", r.name(), r.street(), r.city()]
    else:
        lines.append("Wir laden Sie herzlich ein! Die Veranstaltung findet bei §der " + r.name() + " statt (" + r.addr() + ").")
    if rng.random() < 0.3:
        lines.append("★★★★☆ %s (%d Bewertungen)" % (rng.choice(["4,1", "4,4", "4,7", "3,9"]), rng.randint(8, 400)))
    lines.append(rng.choice(["Route planen", "Route planen", "In Google Maps öffnen", "Anfahrt ›"]))
    lines.append("")
    lines.append(rng.choice(["Die Teilnahme ist kostenlos, um Anmeldung wird gebeten.",
                             "Erfahren Sie in kurzen Vorträgen, wie Sie von den neuen Angeboten profitieren, und kommen Sie mit … Mehr anzeigen",
                             "Eintritt frei – Anmeldung bis eine Woche vorher.",
                             "Plätze sind begrenzt. Bitte melden Sie sich rechtzeitig an."]))
    cs = contact_sentence(r)
    if cs:
        lines.append(cs)
    if rng.random() < 0.4:
        lines.append("In den Kalender eintragen  |  Teilen")
    if rng.random() < 0.25:
        cookie = ("Wir verwenden Cookies, um unsere Website für Sie optimal zu gestalten. Mit einem Klick auf "
                  "„Alle akzeptieren“ stimmen Sie dem zu.\nAlle akzeptieren   Nur notwendige   Einstellungen")
        lines = ([cookie, ""] + lines) if rng.random() < 0.5 else (lines + ["", cookie])
    return "\n".join(lines), r


def authority_notice(rng, o):
    """An official notice naming the office where to file."""
    r = Rec(rng, o)
    p = person(rng, o.land)
    lines = [rng.choice(["Öffentliche Bekanntmachung", "Amtliche Bekanntmachung", "Kundmachung" if o.land == "A" else "Bekanntmachung"]), ""]
    lines.append(rng.choice([
        "Der Entwurf des Bebauungsplans liegt vom %s bis %s öffentlich aus." % (date_num(rng), date_num(rng)),
        "Das Verzeichnis der Beitragspflichtigen kann während der Dienstzeiten eingesehen werden.",
        "Die Unterlagen zum Antrag auf Genehmigung liegen zur Einsicht auf.",
    ]))
    v = rng.randrange(3)
    if v == 0:
        s = ("Einwendungen können bis zum %s schriftlich oder zur Niederschrift bei %s, %s, erhoben werden." %
             (date_de(rng), r.name(), r.addr()))
    elif v == 1:
        s = ("Stellungnahmen sind an §die %s, %s, zu richten; Auskunft erteilt %s (Zimmer %d%s)." %
             (r.name(), r.addr(), put_person(r, p, rng.choice(["full", "full", "init"])), rng.randint(1, 320),
              (", Telefon " + r.tel()) if o.phone else ""))
    else:
        s = ("Zuständige Stelle: %s, %s, %s. Die Dienststelle ist Mo–Fr 8:00–12:00 Uhr geöffnet." %
             (r.name(), r.street(), r.city()))
    lines.append(s)
    if o.email and rng.random() < 0.6:
        lines.append("Elektronische Einreichung: " + r.mail() + rng.choice([" (qualifizierte Signatur erforderlich)", ""]))
    if o.fax and rng.random() < 0.3:
        lines.append("Fax: " + r.fax())
    lines.append("")
    lines.append(o.ort + ", " + date_num(rng))
    lines.append(rng.choice(["Der Bürgermeister", "Für die Behörde:", "Die Leiterin der Dienststelle", "gez."]))
    if rng.random() < 0.2:
        text = wrap(rng, "\n".join(lines), 72)
    else:
        text = "\n".join(lines)
    return text, r


def tender(rng, o):
    """A public tender notice with the contracting authority."""
    r = Rec(rng, o)
    p = person(rng, o.land)
    label = rng.choice(["Auftraggeber:", "Vergabestelle:", "Öffentlicher Auftraggeber", "I.1) Name und Adressen"])
    lines = ["Bekanntmachung – " + rng.choice(["Lieferauftrag", "Bauleistung", "Dienstleistungsauftrag", "Offenes Verfahren"]), ""]
    lines.append(label)
    if label.startswith("I.1"):
        lines.append("Offizielle Bezeichnung: " + r.name())
        lines.append("Postanschrift: " + r.street())
        lines.append("Ort: " + o.ort)
        r.city()
        lines.append("Postleitzahl: " + o.plz)
        lines.append("Land: " + {"D": "Deutschland", "A": "Österreich", "CH": "Schweiz", "FL": "Liechtenstein"}[o.land])
        lines.append("Kontaktstelle(n): " + put_person(r, p, "bare"))
        if o.email:
            lines.append("E-Mail: " + r.mail())
        if o.phone:
            lines.append("Telefon: " + r.tel())
        if o.fax and rng.random() < 0.6:
            lines.append("Fax: " + r.fax())
        if o.web:
            lines.append("Internet-Adresse(n): Hauptadresse: " + r.web())
    else:
        s = r.name() + ", " + r.addr()
        if o.phone and rng.random() < 0.7:
            s += ", Tel. " + r.tel()
        if o.email and rng.random() < 0.8:
            s += ", " + r.mail()
        lines.append(s)
        if rng.random() < 0.5:
            lines.append("Ansprechpartner: " + put_person(r, p, rng.choice(["full", "bare"])))
    lines.append("")
    lines.append(rng.choice(["Art und Umfang der Leistung: Reinigung der Verwaltungsgebäude, ca. 4.800 m²",
                             "Gegenstand: Lieferung von 120 Notebooks einschließlich Zubehör",
                             "Leistung: Sanierung der Sanitäranlagen, Los 1 bis 3"]))
    lines.append("Ablauf der Angebotsfrist: " + date_num(rng) + ", 10:00 Uhr")
    lines.append(rng.choice(["Die Vergabeunterlagen stehen auf der Vergabeplattform zum Download bereit.",
                             "Nebenangebote sind nicht zugelassen."]))
    return "\n".join(lines), r


def encyclopedia(rng, o):
    """An encyclopaedia-style article."""
    r = Rec(rng, o)
    nm = r.name()
    firm = bool(FIRM.search(o.name))
    kind = "ein Unternehmen" if firm else rng.choice(["eine Einrichtung", "eine Organisation", "eine Institution"])
    lines = [nm, "aus " + rng.choice(["der freien Enzyklopädie", "Wikipedia, der freien Enzyklopädie", "dem Stadtwiki"]), ""]
    s1 = "§Die %s ist %s mit Sitz in %s." % (nm, kind, o.ort) if rng.random() < 0.5 else "%s ist %s mit Sitz in %s." % (nm, kind, o.ort)
    lines.append(s1 + " " + rng.choice(["Sie wurde %d gegründet." % rng.randint(1890, 2015), "Sie gehört zu den größeren Arbeitgebern der Region.", ""]))
    lines.append("")
    lines.append(rng.choice(["Geschichte", "Geschichte[Bearbeiten | Quelltext bearbeiten]"]))
    lines.append(rng.choice(["In den 1990er-Jahren wurde der Standort erweitert.[1]", "Nach einer Umstrukturierung kam es zur heutigen Form.[2]"]))
    lines.append("")
    if rng.random() < 0.35:
        box = ["Basisdaten", "Sitz\t" + o.ort]
        if FIRM.search(o.name):
            box.insert(1, "Rechtsform\t" + FIRM.search(o.name).group(1))
        box.append("Mitarbeiter\t%d (%d)" % (rng.randint(15, 5000), rng.choice([2021, 2022, 2023])))
        if o.web:
            box.append("Website\t" + r.web())
        lines = lines[:3] + box + [""] + lines[3:]
    lines.append(rng.choice(["Standort", "Sitz"]))
    v = rng.randrange(3)
    if v == 0:
        lines.append(("Sitz der Gesellschaft ist %s, %s.[3]" if firm else "Die Postanschrift lautet %s, %s.[3]")
                     % (r.street(), r.city()))
    elif v == 1:
        lines.append("Der Hauptsitz befindet sich §AT%s in %s." % (r.street(), r.city()))
    else:
        lines.append("Anschrift: %s, %s" % (r.street(), r.city()))
    if o.web and not r.f["Internet"] and rng.random() < 0.6:
        lines.append("")
        lines.append("Weblinks")
        lines.append("Offizielle Website " + r.web())
    lines.append("Kategorien: " + rng.choice([("Unternehmen (" if firm else "Organisation (") + o.ort + ")",
                                           "Organisation (" + {"D": "Deutschland", "A": "Österreich", "CH": "Schweiz", "FL": "Liechtenstein"}[o.land] + ")", "Gegründet im 20. Jahrhundert"]))
    return "\n".join(lines), r


def chat(rng, o):
    """Messenger messages, lower case and short."""
    r = Rec(rng, o)
    a, b = rng.sample(ME, 2)
    ts = lambda: "[%02d:%02d]" % (rng.randint(8, 22), rng.randint(0, 59))
    msgs = []
    msgs.append("%s %s: %s" % (ts(), a, rng.choice(["hast du die adresse von denen?", "wo war das nochmal?", "schick mal die anschrift pls"])))
    v = rng.randrange(3)
    if v == 0:
        m = "%s %s: %s, %s, %s" % (ts(), b, r.name(), r.street(), r.city())
    elif v == 1:
        m = "%s %s: klar 👍 %s\n%s\n%s" % (ts(), b, r.name(), r.street(), r.city())
    else:
        m = "%s %s: ist §die %s %s%s, %s" % (ts(), b, r.name(), at_street(o.street).replace("unter der Anschrift ", ""), r.street(), r.city())
    if v == 2 and rng.random() < 0.5:
        m = "%s %s: %s, %s – das ist §die %s, 2. stock" % (ts(), b, r.street(), r.city(), r.name())
    msgs.append(m)
    if o.phone and rng.random() < 0.7:
        msgs.append("%s %s: tel %s" % (ts(), b, r.tel()) if rng.random() < 0.5 else "%s %s: nummer ist %s" % (ts(), b, r.tel()))
    if rng.random() < 0.4:
        p = person(rng, o.land)
        msgs.append("%s %s: frag nach %s, %s weiß bescheid" % (ts(), b, put_person(r, p, rng.choice(["dativ", "bare"])),
                                                               "die" if p["female"] else "der"))
    if o.email and rng.random() < 0.3:
        msgs.append("%s %s: oder mail an %s" % (ts(), b, r.mail()))
    msgs.append("%s %s: %s" % (ts(), a, rng.choice(["danke dir!!", "top, danke", "👍", "super, merci"])))
    if rng.random() < 0.5:
        msgs = [re.sub(r"^\[\d\d:\d\d\] ", "", m) for m in msgs]
    return "\n".join(msgs), r


def pdf_copy(rng, o):
    """A paragraph copied out of a PDF: hard breaks mid-sentence, split words."""
    r = Rec(rng, o)
    p = person(rng, o.land)
    v = rng.randrange(3)
    if v == 0:
        t = ("Die Antragsunterlagen sind vollständig ausgefüllt und unterschrieben zusammen mit den erforderlichen "
             "Nachweisen bei §der %s, %s, einzureichen. Unvollständige Antragsunterlagen können nicht berücksichtigt "
             "werden. Ihre Ansprechpartnerin bzw. Ihr Ansprechpartner ist %s" % (r.name(), r.addr(), put_person(r, p, "full")))
        t += (", Telefon " + r.tel() + "." if o.phone else ".")
    elif v == 1:
        t = ("Herausgeber dieser Informationsbroschüre ist §die %s (%s). Nachdruck, auch auszugsweise, nur mit "
             "ausdrücklicher Genehmigung. Bestellungen weiterer Exemplare richten Sie bitte schriftlich an die "
             "oben genannte Anschrift oder per E-Mail an %s." % (r.name(), r.addr(), r.mail() or "die Geschäftsstelle"))
    else:
        t = ("Verantwortlich im Sinne der datenschutzrechtlichen Bestimmungen ist §die %s, %s%s %s. "
             "Sie erreichen unsere Datenschutzbeauftragte schriftlich unter der vorgenannten Anschrift mit dem "
             "Zusatz „Datenschutzbeauftragte“%s." % (r.name(), r.street(), rng.choice([",", ",", ""]),
                                                      ("in " if rng.random() < 0.5 else "") + r.city(),
                                                      (" oder unter " + r.mail()) if o.email else ""))
    prot = [v for v in r.f.values() if v]
    text = wrap(rng, t, rng.randint(58, 82), hyphen=True, protect=prot)
    if rng.random() < 0.4:
        text = "- %d -\n" % rng.randint(2, 14) + text if rng.random() < 0.5 else text + "\n\nSeite %d von %d" % (rng.randint(2, 5), rng.randint(6, 9))
    return text, r


def datasheet(rng, o):
    """A product data sheet with the manufacturer block."""
    r = Rec(rng, o)
    prod = rng.choice(["Reinigungskonzentrat RK 200", "Montagekleber MK-5", "Steckernetzteil 12 V / 2 A", "Holzschutzlasur Eiche hell",
                       "Kabelkanal 40×60 mm", "Desinfektionstücher, 100 Stk."])
    lines = ["Technisches Datenblatt", prod, "Art.-Nr. %d" % rng.randint(10000, 99999), ""]
    specs = rng.sample(["Gebinde:\t1 l", "Farbe:\tweiß", "Lagerung:\tfrostfrei, 5–25 °C", "Gewicht:\t0,42 kg", "Schutzart:\tIP44",
                        "Haltbarkeit:\t24 Monate", "Verbrauch:\tca. 120 ml/m²"], 4)
    lines += specs
    lines.append("")
    lbl = rng.choice(["Hersteller:", "Hersteller / Inverkehrbringer:", "Lieferant:", "Hergestellt für:"])
    if rng.random() < 0.5:
        lines.append(lbl)
        lines += [r.name(), r.street(), r.city()]
        if o.phone:
            lines.append("Tel. " + r.tel())
        if o.email and rng.random() < 0.6:
            lines.append(r.mail())
    else:
        s = lbl + " " + r.name() + ", " + r.addr()
        if o.phone and rng.random() < 0.6:
            s += rng.choice([", Notruf/Tel.: ", ", Tel. "]) + r.tel()
        lines.append(s)
        if o.web and rng.random() < 0.5:
            lines.append("Weitere Informationen: " + r.web())
    lines.append("")
    lines.append(rng.choice(["Stand: " + date_num(rng) + " · Technische Änderungen vorbehalten.",
                             "Die Angaben entsprechen dem heutigen Stand unserer Kenntnisse."]))
    return "\n".join(lines), r


def register_notice(rng, o):
    """A register or court announcement for one organisation."""
    r = Rec(rng, o)
    if o.land == "D":
        court, hr = "Amtsgericht " + o.ort, "HRB " + str(rng.randint(1000, 250000))
    elif o.land == "A":
        court, hr = "Landesgericht " + o.ort, "FN " + str(rng.randint(10000, 600000)) + rng.choice("abcdkmpt")
    elif o.land == "CH":
        court = "Handelsregisteramt " + o.ort
        hr = "CHE-%03d.%03d.%03d" % (rng.randint(100, 999), rng.randint(0, 999), rng.randint(0, 999))
    else:
        court, hr = "Amt für Justiz, Handelsregister", "FL-0002.%03d.%03d-%d" % (rng.randint(0, 999), rng.randint(0, 999), rng.randint(0, 9))
    v = rng.randrange(3)
    gf = rng.choice(FIRST_M + FIRST_F) + " " + rng.choice(LAST)
    if v == 0:
        t = ("%s: %s, %s (%s). Die Gesellschafterversammlung vom %s hat die Änderung des Gesellschaftsvertrages "
             "beschlossen. Geschäftsanschrift: %s, %s." % (hr, r.name(), o.ort, rng.choice(["Veränderung", "Neueintragung"]),
                                                          date_num(rng), r.street(), r.city()))
    elif v == 1:
        t = ("%s – Bekanntmachung vom %s\n%s\n%s, %s\nNicht mehr Geschäftsführer: %s." % (
            court, date_num(rng), hr, r.name(), r.addr(), gf))
    else:
        t = ("In dem Verfahren betreffend §die %s, %s, vertreten durch die Geschäftsführung, wird der Termin "
             "zur mündlichen Verhandlung auf den %s, %d:00 Uhr, Saal %d, bestimmt." % (
                 r.name(), r.addr(), date_de(rng), rng.randint(9, 14), rng.randint(1, 240)))
    if v == 2:
        court = {"D": "Landgericht " + o.ort, "A": "Bezirksgericht " + o.ort, "CH": "Bezirksgericht " + o.ort,
                 "FL": "Fürstliches Landgericht"}[o.land]
    text = (court + "\n\n" if v != 1 else "") + t
    if rng.random() < 0.3:
        text = wrap(rng, text, 76)
    return text, r


def job_ad(rng, o):
    """A job advert ending in where to send the application."""
    r = Rec(rng, o)
    p = person(rng, o.land)
    role = rng.choice(["Sachbearbeiter (m/w/d) Buchhaltung", "IT-Administrator (m/w/d)", "Auszubildende zur Kauffrau für Büromanagement (m/w/d)",
                       "Pädagogische Fachkraft (w/m/d)", "Projektmanager:in Vertrieb"])
    lines = [rng.choice(["Wir suchen Verstärkung!", "Stellenangebot", "Karriere › Offene Stellen"]), role, ""]
    lines.append(rng.choice(["Was Sie erwartet: ein unbefristeter Arbeitsplatz, flexible Arbeitszeiten und ein freundliches Team.",
                             "Ihre Aufgaben: Bearbeitung von Anfragen, Pflege der Stammdaten, Unterstützung im Tagesgeschäft."]))
    lines.append("")
    v = rng.randrange(3)
    if v == 0:
        s = ("Ihre aussagekräftige Bewerbung richten Sie bitte bis zum %s an §die %s, %s, %s oder per E-Mail an %s." % (
            date_de(rng), r.name(), put_person(r, p, "dativ"), r.addr(), r.mail() or "unsere Personalabteilung"))
    elif v == 1:
        s = ("Interessiert? Dann freuen wir uns auf Ihre Unterlagen – gern per Post an %s · %s · %s. Fragen beantwortet "
             "Ihnen vorab %s%s." % (r.name(), r.street(), r.city(), put_person(r, p, rng.choice(["full", "bare"])),
                                    (" unter " + r.tel()) if o.phone else ""))
    else:
        s = ("Bewerbungen bitte an:\n%s\n%s\n%s\n%s" % (r.name(), put_person(r, p, rng.choice(["full", "dativ"])), r.street(), r.city()))
        if o.email:
            s += "\n" + r.mail()
    lines.append(s)
    if rng.random() < 0.4:
        lines.append("")
        lines.append("Jetzt bewerben  ›")
    return "\n".join(lines), r


LAYOUTS = [mail_reply, letter_body, press_release, newsletter, minutes, event_page, authority_notice,
           tender, encyclopedia, chat, pdf_copy, datasheet, register_notice, job_ad]


# ---------------------------------------------------------------- not one address

FOREIGN = [
    "{firm} Inc., {n} {st} Street, Suite {suite}, {usc}, USA",
    "{firm} Ltd, {n} {st} Road, {ukc}, United Kingdom",
    "{firm} SARL, {n} rue {fr}, {frc}, France",
    "{firm} LLC, {n} {st} Avenue, {usc}",
]
US_CITIES = ["Philadelphia, PA 19107", "New York, NY 10018", "Austin, TX 78701", "Portland, OR 97204", "Chicago, IL 60606"]
UK_CITIES = ["Bristol BS8 1QE", "Leeds LS1 4DY", "Manchester M1 2HF", "Edinburgh EH2 4AD", "London EC1V 9HX"]
FR_CITIES = ["69003 Lyon", "33000 Bordeaux", "67000 Strasbourg", "75011 Paris", "44000 Nantes"]
FOREIGN_FIRMS = ["Northgate Consulting", "Harbour Books", "Acme Supplies", "Bluefield Analytics", "Maple & Stone", "Atelier Lumière"]


def nonaddress(rng, orgs, k):
    a, b = rng.sample(orgs, 2)
    kind = k % 12
    if kind == 0:
        if rng.random() < 0.5:
            return "Teilnehmende Firmen:\n1. %s, %s %s\n2. %s, %s %s" % (a.name, a.plz, a.ort, b.name, b.plz, b.ort)
        return ("Unsere Partner vor Ort:\n• %s, %s, %s %s\n• %s, %s, %s %s\nBeide nehmen Altgeräte kostenlos zurück." % (
            a.name, a.street, a.plz, a.ort, b.name, b.street, b.plz, b.ort))
    if kind == 1:
        addr = rng.choice(FOREIGN).format(
            firm=rng.choice(FOREIGN_FIRMS), n=rng.randint(2, 1800), st=rng.choice(["Market", "Queen's", "Oak", "Mill", "Harbour"]),
            suite=rng.randint(100, 900), usc=rng.choice(US_CITIES), ukc=rng.choice(UK_CITIES),
            fr=rng.choice(["des Lilas", "de la République", "Victor Hugo", "du Moulin"]), frc=rng.choice(FR_CITIES))
        return rng.choice(["Hi %s,\nplease send the parcel to %s.\nThanks!" % (rng.choice(ME), addr),
                           "Rücksendungen bitte an unser Lager im Ausland:\n" + addr.replace(", ", "\n"),
                           "Our office: " + addr, "Billing address: " + addr])
    if kind == 2:
        return ("Öffnungszeiten\nMo–Do %d:00–16:30 Uhr\nFr %d:00–13:00 Uhr\nSa, So und feiertags geschlossen\n\n"
                "An Brückentagen ist %s nur telefonisch erreichbar." % (rng.randint(7, 9), rng.randint(7, 9), a.name))
    if kind == 3:
        return ("Anfahrt: Von der Autobahnausfahrt %s kommend an der %s Ampel links abbiegen, dann nach ca. %d m "
                "rechts auf den Parkplatz. Der Eingang liegt gegenüber der %s. Mit dem Bus: Linie %d bis Haltestelle „%s“." % (
                    a.ort, rng.choice(["ersten", "zweiten", "dritten"]), rng.choice([200, 300, 500]),
                    rng.choice(["Bäckerei", "Tankstelle", "Kirche", "Sparkasse"]), rng.randint(2, 60),
                    rng.choice(["Rathaus", "Marktplatz", "Bahnhof Nord", "Schulzentrum"])))
    if kind == 4:
        return ("Sie erhalten diesen Newsletter, weil Sie Kunde bei %s sind.\nAbmelden · Datenschutz · Impressum\n© %d %s%s" % (
            a.name, rng.choice([2025, 2026]), a.name, (" · " + a.email) if a.email and rng.random() < 0.5 else ""))
    if kind == 5:
        ls = ["Telefonliste Team %s" % rng.choice(["Einkauf", "Technik", "Empfang", "Vertrieb", "Schule"])]
        for _ in range(rng.randint(3, 6)):
            ls.append("%s %s\t-%d" % (rng.choice(FIRST_F + FIRST_M), rng.choice(LAST), rng.randint(100, 499)))
        return "\n".join(ls)
    if kind == 6:
        return rng.choice([
            "def adresse(plz, ort):\n    return f\"{plz} {ort}\".strip()\n\nprint(adresse(\"%s\", \"%s\"))" % (a.plz, a.ort),
            "SELECT firma, strasse, plz, ort\nFROM kunden\nWHERE plz LIKE '%s%%'\nORDER BY ort;" % a.plz[:2],
            "{\n  \"street\": \"\",\n  \"zip\": \"%s\",\n  \"city\": \"\"\n}" % a.plz,
            "<address class=\"footer\">\n  <!-- TODO Anschrift eintragen -->\n</address>",
            "if (plz.length !== %d) {\n  throw new Error('Postleitzahl ungültig');\n}" % len(a.plz),
        ])
    if kind == 7:
        return ("Bestellbestätigung\nBestellnummer: %d\nDatum: %s\n\n%d × %s\t%s €\nVersand\t4,95 €\n\n"
                "Die Lieferadresse finden Sie in Ihrem Kundenkonto. Vielen Dank für Ihren Einkauf bei %s!" % (
                    rng.randint(100000, 999999), date_num(rng), rng.randint(1, 3),
                    rng.choice(["Kaffeebohnen 1 kg", "Druckerpatrone schwarz", "Gartenschlauch 20 m", "Kinderbuch"]),
                    rng.choice(["18,90", "24,99", "9,50", "39,00"]), a.name))
    if kind == 8:
        return rng.choice([
            "Liebe Oma, lieber Opa,\nwir sind gut angekommen! Das Wetter ist herrlich und die Kinder sind jeden Tag im See. Nächste Woche sind wir wieder zu Hause.\nBussi, eure %s" % rng.choice(ME),
            "hey, bin grad noch im zug, komme so gegen %d uhr. soll ich was vom bäcker mitbringen?" % rng.randint(17, 21),
            "Einkaufsliste: Milch, Brot, %d Eier, Tomaten, Nudeln, Spülmittel" % rng.choice([6, 10]),
            "Hallo zusammen, wer kann am Samstag beim Umzug helfen? Start %d Uhr bei mir, Pizza gibt's danach 🍕" % rng.randint(8, 11),
            "Schatz, denkst du an den Zahnarzttermin am %s? LG" % date_num(rng),
        ])
    if kind == 9:
        return ("Vergleich der Anbieter:\n%s (%s) – Bewertung %s/5\n%s (%s) – Bewertung %s/5\nBeide liefern innerhalb von 48 Stunden." % (
            a.name, a.ort, rng.choice(["4,2", "3,9", "4,6"]), b.name, b.ort, rng.choice(["3,8", "4,1", "4,4"])))
    if kind == 10:
        return ("Kontakt\nTelefon: %s\nE-Mail: %s\nWir sind Mo–Fr von 9 bis 17 Uhr für Sie da." % (
            a.phone or "+49 30 1234567", a.email or "info@example.de"))
    return rng.choice([
        "Die Mitgliederversammlung hat am %s beschlossen, die Beiträge ab dem kommenden Jahr um %d %% zu erhöhen. "
        "Ort und Zeit der nächsten Sitzung werden noch bekannt gegeben." % (date_de(rng), rng.randint(3, 8)),
        "Unser Büro zieht um! Die neue Anschrift teilen wir Ihnen rechtzeitig mit. Bis dahin erreichen Sie uns wie gewohnt per E-Mail.",
        "Die Veranstaltung am %s muss leider entfallen. Bereits gekaufte Karten behalten ihre Gültigkeit." % date_de(rng),
    ])


# ---------------------------------------------------------------- build and check

def squash(s):
    return re.sub(r"\s+", "", s.replace(NB, " "))


def with_door(rng, o):
    """Viennese addresses often carry stair and door after the house number."""
    if o.land == "A" and o.ort == "Wien" and re.search(r"\d$", o.street) and rng.random() < 0.15:
        door = "/%d" % rng.randint(1, 9) + ("/%d" % rng.randint(1, 24) if rng.random() < 0.6 else "")
        return Org(o.name, o.street + door, o.plz, o.ort, o.land, o.phone, o.fax, o.email, o.web)
    return o


# Layouts whose texts only make sense for a firm, or for an office.
FIRMS_ONLY = {"datasheet", "register_notice"}
OFFICES = {"authority_notice": 1.0, "tender": 0.7}


def build():
    rng = random.Random(SEED)
    orgs = load_orgs()
    firms = [o for o in orgs if FIRM.search(o.name)]
    offices = [o for o in orgs if AUTHORITY.search(o.name) and not FIRM.search(o.name)]
    alpine = [Org(*a) for a in ALPINE]
    out = []
    rng.shuffle(alpine)
    with_alpine = [l for l in LAYOUTS if l.__name__ not in OFFICES]
    for layout in LAYOUTS:
        name = layout.__name__
        n = rng.randint(52, 57)
        if name in FIRMS_ONLY:
            picks = rng.sample(firms, n)
        elif name in OFFICES:
            k = int(round(n * OFFICES[name]))
            picks = rng.sample(offices, k)
            rest = [o for o in orgs if o not in picks]
            picks += rng.sample(rest, n - k)
            rng.shuffle(picks)
        else:
            picks = rng.sample(orgs, n)
        if layout in with_alpine:
            picks[rng.randrange(n)] = alpine[with_alpine.index(layout) % len(alpine)]
        for o in picks:
            o = with_door(rng, o)
            text, rec = layout(rng, o)
            text = articles(text.replace("§AT", at_street(o.street)), o.name)
            if rng.random() < 0.12:
                text = text.replace("\n", "\r\n")
            out.append({"layout": name, "address": True, "text": text, "fields": rec.f})
    for k in range(60):
        t = nonaddress(rng, orgs, k)
        if rng.random() < 0.1:
            t = t.replace("\n", "\r\n")
        out.append({"layout": "keine_adresse", "address": False, "text": t, "fields": {f: "" for f in FIELDS}})
    lines = []
    for i, e in enumerate(out, 1):
        obj = {"id": i, "layout": e["layout"], "address": e["address"], "text": e["text"], "fields": e["fields"]}
        lines.append(json.dumps(obj, ensure_ascii=False))
    return "\n".join(lines) + "\n", out


def verify(out):
    bad = 0
    for i, e in enumerate(out, 1):
        t = squash(e["text"])
        for k, v in e["fields"].items():
            if not v or k == "Land":
                continue
            if squash(v) not in t:
                print("id %d (%s): %s=%r not in text" % (i, e["layout"], k, v), file=sys.stderr)
                bad += 1
        if e["address"] and not (e["fields"]["Firmenbez1"] and e["fields"]["Strasse"] and e["fields"]["plz"]):
            print("id %d: address without name/street/postcode" % i, file=sys.stderr)
            bad += 1
    return bad


def main():
    data, out = build()
    bad = verify(out)
    path = os.path.join(HERE, "corpus.jsonl")
    if "--check" in sys.argv:
        again, _ = build()
        with open(path, encoding="utf-8") as f:
            on_disk = f.read()
        ok = again == data and on_disk == data
        print("deterministic and up to date" if ok else "MISMATCH", "; field errors:", bad)
        sys.exit(0 if ok and not bad else 1)
    if bad:
        sys.exit("field errors: %d" % bad)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(data)
    from collections import Counter
    c = Counter(e["layout"] for e in out)
    for k, v in c.items():
        print("%-18s %d" % (k, v))
    print("total", len(out))


if __name__ == "__main__":
    main()
