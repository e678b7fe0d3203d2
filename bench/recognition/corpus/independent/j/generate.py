#!/usr/bin/env python3
"""Author J: labelled captures of business addresses as users copy them (mail programs, signatures,
vCards, web contact pages, forms, invoices). Standard library only; fixed seed; writes corpus.jsonl."""
import json, os, random, re, sys

SEED = 10000
K = 1
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = '/work/shared/data/organisations.jsonl'
NB = '\u00a0'
KEYS = ['Firmenbez1', 'FirmenBez2', 'FirmenBez3', 'Anrede_AP1', 'Titel_AP1', 'Ansprechpartner1', 'Strasse',
        'plz', 'Ort', 'Land', 'Telefon', 'Fax', 'Email', 'Internet']

# ---------------------------------------------------------------- word lists (own)
MALE = ['Thomas', 'Michael', 'Andreas', 'Stefan', 'Christian', 'Markus', 'Martin', 'Jürgen', 'Frank', 'Peter',
        'Wolfgang', 'Matthias', 'Alexander', 'Florian', 'Tobias', 'Lukas', 'Jan', 'Sebastian', 'Bernhard', 'Josef',
        'Franz', 'Georg', 'Manfred', 'Johannes', 'Klaus', 'Dominik', 'Philipp', 'Reinhard', 'Ralf', 'Uwe']
FEMALE = ['Sabine', 'Andrea', 'Claudia', 'Susanne', 'Petra', 'Monika', 'Julia', 'Katharina', 'Anna', 'Birgit',
          'Stefanie', 'Nicole', 'Christina', 'Sandra', 'Elisabeth', 'Maria', 'Lena', 'Sophie', 'Karin', 'Ursula',
          'Barbara', 'Verena', 'Theresa', 'Melanie', 'Daniela', 'Silke', 'Heike', 'Anja', 'Eva', 'Johanna']
SURNAMES = ['Müller', 'Schmidt', 'Schneider', 'Fischer', 'Weber', 'Meyer', 'Wagner', 'Becker', 'Schulz', 'Hoffmann',
            'Koch', 'Richter', 'Klein', 'Wolf', 'Schröder', 'Neumann', 'Schwarz', 'Braun', 'Zimmermann', 'Krüger',
            'Hofmann', 'Hartmann', 'Lange', 'Werner', 'Krause', 'Lehmann', 'Köhler', 'Maier', 'Huber', 'Gruber',
            'Pichler', 'Moser', 'Steiner', 'Hofer', 'Leitner', 'Berger', 'Fuchs', 'Eder', 'Fischer-Lang',
            'Egger', 'Wimmer', 'Brandstätter', 'Lindner', 'Aigner', 'Haas', 'Schuster', 'Vogel', 'Seidl', 'Kaiser']
TITLES_D = ['Dr.', 'Dr.', 'Prof. Dr.', 'Dipl.-Ing.', 'Dipl.-Kfm.', 'Dipl.-Kffr.', 'Dr.-Ing.', 'Dipl.-Betriebsw.']
TITLES_A = ['Mag.', 'Mag.', 'DI', 'Ing.', 'Dr.', 'Mag. Dr.', 'Dipl.-Ing.', 'Prof. Dr.', 'MMag.']
ROLES = ['Geschäftsführung', 'Leitung Vertrieb', 'Sachbearbeitung Buchhaltung', 'Key Account Manager',
         'Referat Öffentlichkeitsarbeit', 'Assistenz der Geschäftsleitung', 'Projektleitung', 'Teamleitung Kundenservice',
         'Einkauf', 'Datenschutz', 'Office Management', 'Marketing & Kommunikation', 'Bereichsleitung Technik',
         'Sekretariat', 'Personalreferat', 'Head of Sales DACH', 'Senior Consultant']
DEPTS = ['Abteilung Vertrieb', 'Kundenservice', 'Buchhaltung', 'Personalabteilung', 'Einkauf', 'Rechtsabteilung',
         'Referat Datenschutz', 'Geschäftsstelle', 'Zentrale Verwaltung', 'IT-Service', 'Abteilung Presse']
SENDERS = [('Nordlicht Bürobedarf GmbH', 'Hafenstraße 3', '24103 Kiel'),
           ('Kaltenbrunner Druck & Medien OG', 'Wiener Straße 112', '4020 Linz'),
           ('Feldmann Elektrotechnik e.K.', 'Gewerbering 7', '33602 Bielefeld'),
           ('Alpenland Versand GmbH', 'Industriezeile 21', '6020 Innsbruck'),
           ('Rheinwerk Laborbedarf GmbH & Co. KG', 'Am Zollhafen 5', '55118 Mainz'),
           ('Brenner Holzbau GmbH', 'Sägewerkstraße 2', '5500 Bischofshofen'),
           ('Saalfeld IT-Systeme UG (haftungsbeschränkt)', 'Bahnhofstr. 44', '07318 Saalfeld')]
# invented firms at real Swiss / Liechtenstein postcodes
CHFL = [
    dict(country='CH', company='Limmat Softwarebau GmbH', street='Löwenstrasse 29', postcode='8001', city='Zürich',
         phone='+41 44 211 38 70', fax='+41 44 211 38 71', email='info@limmat-softwarebau.ch', web='www.limmat-softwarebau.ch'),
    dict(country='CH', company='Aaretal Treuhand AG', street='Bundesgasse 16', postcode='3003', city='Bern',
         phone='+41 31 322 45 10', fax='', email='kontakt@aaretal-treuhand.ch', web='https://aaretal-treuhand.ch'),
    dict(country='CH', company='Gebrüder Imhof Sanitär AG', street='Seftigenstrasse 240', postcode='3084', city='Wabern',
         phone='+41 31 961 22 04', fax='+41 31 961 22 05', email='Mail@imhof-sanitaer.ch', web=''),
    dict(country='CH', company='Berner Planungsbüro Kessler', street='Postgasse 60', postcode='3000', city='Bern 8',
         phone='+41 31 311 90 40', fax='', email='info@kessler-planung.ch', web='www.kessler-planung.ch'),
    dict(country='CH', company='Rheinknie Logistik AG', street='Hochbergerstrasse 70', postcode='4057', city='Basel',
         phone='+41 61 631 18 00', fax='+41 61 631 18 09', email='info@rheinknie-logistik.ch', web='www.rheinknie-logistik.ch'),
    dict(country='CH', company='Seeblick Hotelbetriebs AG', street='Haldenstrasse 4', postcode='6006', city='Luzern',
         phone='+41 41 410 55 66', fax='', email='reservation@seeblick-luzern.ch', web='https://www.seeblick-luzern.ch/'),
    dict(country='CH', company='Ostschweizer Textil - Handels AG', street='Rorschacher Strasse 150', postcode='9000',
         city='St. Gallen', phone='+41 71 244 70 10', fax='', email='info@ost-textil.ch', web=''),
    dict(country='CH', company='Wabern Messtechnik GmbH', street='Eichenweg 5', postcode='3003', city='Bern-Wabern',
         phone='+41 31 970 12 12', fax='', email='office@wabern-messtechnik.ch', web='www.wabern-messtechnik.ch'),
    dict(country='CH', company='Brändli & Partner Rechtsanwälte', street='Bahnhofstraße 12', postcode='8400',
         city='Winterthur', phone='+41 52 212 03 03', fax='+41 52 212 03 04', email='kanzlei@braendli-partner.ch', web=''),
    dict(country='LI', company='Rheintal Präzisionsteile Anstalt', street='Landstrasse 153', postcode='9494',
         city='Schaan', phone='+423 232 18 40', fax='+423 232 18 41', email='info@rheintal-praezision.li', web='www.rheintal-praezision.li'),
    dict(country='LI', company='Vaduzer Vermögensverwaltung AG', street='Städtle 31', postcode='9490', city='Vaduz',
         phone='+423 237 60 00', fax='', email='office@vvv-vaduz.li', web='https://www.vvv-vaduz.li'),
    dict(country='LI', company='Triesner Bau- und Immobilien AG', street='Landstraße 12', postcode='9495',
         city='Triesen', phone='+423 392 25 50', fax='', email='info@triesner-bau.li', web=''),
]
LANDCODE = {'DE': 'D', 'AT': 'A', 'CH': 'CH', 'LI': 'FL'}
COUNTRYNAME = {'DE': ['Deutschland', 'DEUTSCHLAND', 'Germany'], 'AT': ['Österreich', 'ÖSTERREICH', 'Austria'],
               'CH': ['Schweiz', 'SCHWEIZ', 'Switzerland'], 'LI': ['Liechtenstein', 'LIECHTENSTEIN', 'Liechtenstein']}
PREFIX = {'DE': ['D-', 'D - ', 'DE-', 'D-'], 'AT': ['A-', 'A - ', 'AT-'], 'CH': ['CH-', 'CH - '], 'LI': ['FL-', 'FL - ', 'LI-']}


class Org:
    def __init__(self, r, rng):
        self.c = r['country']
        self.company = r['company'].strip()
        street = r['street'].strip()
        # some Austrian addresses get door/stair numbers, as they are often printed
        if self.c == 'AT' and '/' not in street and re.search(r'\d[a-z]?$', street) and rng.random() < 0.35:
            street += rng.choice(['/2/15', '/Top 4', '/3/Top 3.06.B', '/V', '/1/7', '/Stiege 2/Top 11', '/2', '/EG'])
        self.street = street
        self.plz = r['postcode'].strip()
        self.city = r['city'].strip()
        self.phone = r['phone'].strip()
        self.fax = r['fax'].strip()
        self.email = r['email'].strip()
        self.web = r['web'].strip()
        self.land = LANDCODE[self.c]


def translit(s):
    for a, b in (('ä', 'ae'), ('ö', 'oe'), ('ü', 'ue'), ('ß', 'ss'), ('Ä', 'Ae'), ('Ö', 'Oe'), ('Ü', 'Ue')):
        s = s.replace(a, b)
    return re.sub(r'[^A-Za-z\-]', '', s)


class Person:
    def __init__(self, rng, c):
        self.female = rng.random() < 0.5
        self.given = rng.choice(FEMALE if self.female else MALE)
        self.sur = rng.choice(SURNAMES)
        self.title = ''
        if rng.random() < 0.35:
            self.title = rng.choice(TITLES_A if c == 'AT' else TITLES_D)
        self.role = rng.choice(ROLES)

    @property
    def anrede(self):
        return 'Frau' if self.female else 'Herr'

    def full(self, title=True):
        return ' '.join(x for x in ((self.title if title else ''), self.given, self.sur) if x)

    def email(self, o, rng):
        if '@' not in o.email:
            return ''
        dom = o.email.split('@', 1)[1]
        g, s = translit(self.given).lower(), translit(self.sur).lower()
        local = rng.choice([g + '.' + s, g[0] + '.' + s, s, g + s[0], g[0] + s])
        return local + '@' + dom


# ---------------------------------------------------------------- rendering helpers
def split_phone(p):
    t = p.split()
    if not p.startswith('+') or len(t) < 3:
        return None
    return t[0][1:], t[1], ''.join(t[2:])


def group(s, rng):
    if rng.random() < 0.5:
        return ' '.join(s[i:i + 2] for i in range(0, len(s), 2))
    return ' '.join(s[i:i + 3] for i in range(0, len(s), 3))


def phone_style(rng):
    return rng.choice(['raw', 'intl', 'nat', 'natslash', 'natparen', 'intldash', 'i00', 'grouped', 'ext',
                       'natslashsp', 'nat', 'raw', 'intlgrp', 'natdash'])


def fmt_phone(p, style, rng):
    if not p:
        return ''
    sp = split_phone(p)
    if not sp or style == 'raw':
        return p
    cc, area, rest = sp
    if style == 'intl':
        return '+%s %s %s' % (cc, area, rest)
    if style == 'nat':
        return '0%s %s' % (area, rest)
    if style == 'natslash':
        return '0%s/%s' % (area, rest)
    if style == 'natslashsp':
        return '0%s / %s' % (area, rest)
    if style == 'natparen':
        return '(0%s) %s' % (area, rest)
    if style == 'intldash':
        return '+%s-%s-%s' % (cc, area, rest)
    if style == 'i00':
        return '00%s %s %s' % (cc, area, rest)
    if style == 'grouped':
        return '0%s %s' % (area, group(rest, rng))
    if style == 'intlgrp':
        return '+%s %s %s' % (cc, area, group(rest, rng))
    if style == 'natdash':
        return '0%s-%s' % (area, rest)
    if style == 'ext' and len(rest) > 5:
        return '+%s %s %s-%s' % (cc, area, rest[:-2], rest[-2:])
    return '+%s %s %s' % (cc, area, rest)


def mobile(rng, c):
    if c == 'DE':
        return rng.choice(['+49 151 ', '0171 ', '0160 ', '+49 172 ']) + str(rng.randint(1000000, 9999999))
    if c == 'AT':
        return rng.choice(['+43 664 ', '0676 ', '+43 699 ', '0650 ']) + str(rng.randint(1000000, 9999999))
    if c == 'CH':
        return rng.choice(['+41 79 ', '078 ']) + '%03d %02d %02d' % (rng.randint(100, 999), rng.randint(0, 99), rng.randint(0, 99))
    return '+423 79' + str(rng.randint(10000, 99999))


def fmt_web(w, rng):
    if not w:
        return ''
    r = rng.random()
    if r < 0.45:
        w = re.sub(r'^https?://', '', w)
    if rng.random() < 0.6:
        w = w.rstrip('/')
    return w


def fmt_mail(e, rng):
    if e and rng.random() < 0.12:
        return e[0].upper() + e[1:]
    return e


def cityline(o, rng, prefix_p=0.12):
    pre = rng.choice(PREFIX[o.c]) if rng.random() < prefix_p else ''
    return '%s%s %s' % (pre, o.plz, o.city)


def nbsp(s, rng, p=0.25):
    if rng.random() >= p:
        return s
    return s.replace(' ', NB, 1) if rng.random() < 0.5 else s.replace(' ', NB)


def countryname(o, rng):
    return rng.choice(COUNTRYNAME[o.c])


def finish(lines, rng, crlf_p=0.3, trail_p=0.15):
    out = []
    for ln in lines:
        if ln and rng.random() < trail_p:
            ln += rng.choice([' ', '  ', '\t', ' ' + NB])
        out.append(ln)
    sep = '\r\n' if rng.random() < crlf_p else '\n'
    t = sep.join(out)
    if rng.random() < 0.2:
        t += sep
    if rng.random() < 0.08:
        t = sep + t
    return t


def fields(o=None, **kw):
    f = dict.fromkeys(KEYS, '')
    if o is not None:
        f.update(Firmenbez1=o.company, Strasse=o.street, plz=o.plz, Ort=o.city, Land=o.land)
    for k, v in kw.items():
        f[k] = v
    return f


def person_fields(p):
    return dict(Anrede_AP1=p.anrede, Titel_AP1=p.title, Ansprechpartner1=p.given + ' ' + p.sur)


def lbl(rng, label, value, mode=None):
    """label and value: same line with ':', after a tab, or on the next line."""
    mode = mode or rng.choice(['colon', 'colon', 'tab', 'colontab', 'next'])
    if mode == 'colon':
        return [label + ': ' + value]
    if mode == 'tab':
        return [label + '\t' + value]
    if mode == 'colontab':
        return [label + ':\t' + value]
    if mode == 'nocolon':
        return [label + ' ' + value]
    return [label, value]


def hrb(o, rng):
    if o.c == 'AT':
        return rng.choice(['Firmenbuchnummer: FN %d%s' % (rng.randint(10000, 599999), rng.choice('abdfgikmpstvwxyz')),
                           'FN %d %s, Landesgericht %s' % (rng.randint(10000, 599999), rng.choice('abdfgikmp'), rng.choice(['Wien', 'Linz', 'Graz', 'Salzburg']))])
    return rng.choice(['Amtsgericht %s HRB %d' % (rng.choice(['München', 'Hamburg', 'Köln', 'Berlin-Charlottenburg', 'Stuttgart']), rng.randint(1000, 250000)),
                       'Registergericht: Amtsgericht %s, HRB %d' % (rng.choice(['Frankfurt am Main', 'Düsseldorf', 'Hannover']), rng.randint(1000, 99999))])


def uid(o, rng):
    if o.c == 'AT':
        return 'UID: ATU%08d' % rng.randint(10000000, 99999999)
    if o.c == 'CH':
        return 'UID: CHE-%03d.%03d.%03d MWST' % (rng.randint(100, 999), rng.randint(0, 999), rng.randint(0, 999))
    return rng.choice(['USt-IdNr.: DE%09d', 'Ust-ID: DE%09d', 'USt.-ID-Nr. DE%09d']) % rng.randint(100000000, 999999999)


def bank(rng, c):
    cc = {'DE': 'DE', 'AT': 'AT', 'CH': 'CH', 'LI': 'LI'}[c]
    n = ''.join(str(rng.randint(0, 9)) for _ in range(18 if c == 'DE' else 16))
    iban = cc + n
    iban_s = ' '.join(iban[i:i + 4] for i in range(0, len(iban), 4))
    return rng.choice(['IBAN: %s | BIC: %s' % (iban_s, rng.choice(['COBADEFFXXX', 'GENODEM1GLS', 'BKAUATWW', 'RZOOAT2L'])),
                       'Bankverbindung: Sparkasse, IBAN %s' % iban_s,
                       'IBAN %s · BIC %s' % (iban_s, rng.choice(['SSKMDEMMXXX', 'OPSKATWW', 'HYVEDEMMXXX']))])


DISCLAIMERS = [
    'Diese E-Mail enthält vertrauliche Informationen. Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte sofort den Absender und vernichten Sie diese Mail.',
    'This e-mail may contain confidential information. If you are not the intended recipient, please notify the sender and delete this message.',
    'Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.',
    'Informationen zum Datenschutz finden Sie unter /datenschutz auf unserer Website.',
]
GREET_OPEN = ['Sehr geehrte Damen und Herren,', 'Hallo Frau Lindner,', 'Hi,', 'Guten Tag Herr Wolf,', 'Liebe Kolleginnen und Kollegen,',
              'Servus,', 'Hallo zusammen,', 'Sehr geehrter Herr Dr. Haas,']
BODY = ['anbei erhalten Sie wie besprochen das Angebot.', 'vielen Dank für Ihre Anfrage, wir melden uns zeitnah.',
        'die Unterlagen gehen heute noch in die Post.', 'danke für das nette Telefonat eben!',
        'bitte beachten Sie unsere neuen Kontaktdaten unten.', 'kurze Rückmeldung: der Termin am Dienstag passt.']
CLOSE = ['Mit freundlichen Grüßen', 'Freundliche Grüße', 'Viele Grüße', 'Beste Grüße', 'MfG', 'Liebe Grüße aus dem Büro',
         'Best regards', 'Herzliche Grüße', 'Mit besten Grüßen']
HOURS = [['Öffnungszeiten:', 'Mo–Fr 08:00–17:00 Uhr'], ['Öffnungszeiten', 'Montag bis Donnerstag: 8.00 – 16.30 Uhr', 'Freitag: 8.00 – 12.00 Uhr'],
         ['Parteienverkehr:', 'Mo, Di, Do 7:30 – 12:00', 'Mi 13:00 – 18:00'], ['Sprechzeiten', 'Mo-Fr\t9-12 Uhr', 'Do\t14-18 Uhr'],
         ['Telefonisch erreichbar Mo–Fr 9–16 Uhr']]
COOKIE = ['Wir verwenden Cookies, um unsere Website für Sie optimal zu gestalten.', 'Alle akzeptieren   Einstellungen',
          'Nur notwendige Cookies   Alle akzeptieren', 'Diese Website nutzt Cookies. Mehr erfahren', 'Ablehnen\tAkzeptieren']


# ---------------------------------------------------------------- layouts
def L_outlookcard(rng, o):
    """Contact card as a desktop mail program shows it (labels beside or under values)."""
    p = Person(rng, o.c) if rng.random() < 0.5 else None
    st = phone_style(rng)
    mode = rng.choice(['colon', 'tab', 'colontab', 'next', 'mixed'])
    m = lambda: rng.choice(['colon', 'tab', 'next']) if mode == 'mixed' else mode
    f = fields(o)
    lines = []
    if p:
        lines += lbl(rng, 'Anzeigename', p.full() if p.title else p.full(), m())
        if rng.random() < 0.4:
            lines += lbl(rng, 'Anrede', p.anrede, m())
            f.update(person_fields(p))
        else:
            f.update(person_fields(p)); f['Anrede_AP1'] = ''
    else:
        lines += lbl(rng, rng.choice(['Anzeigename', 'Name']), o.company, m())
    lines += lbl(rng, 'Firma', o.company, m())
    if rng.random() < 0.3:
        d = rng.choice(DEPTS)
        lines += lbl(rng, 'Abteilung', d, m()); f['FirmenBez2'] = d
    if p and rng.random() < 0.6:
        lines += lbl(rng, rng.choice(['Position', 'Position', 'Funktion']), p.role, m())
    ph = fmt_phone(o.phone, st, rng)
    mob = mobile(rng, o.c) if p and rng.random() < 0.5 else ''
    if ph:
        lines += lbl(rng, rng.choice(['Geschäftlich', 'Telefon geschäftlich', 'Dienstlich', 'Telefon (geschäftlich)']), ph, m())
        f['Telefon'] = ph
    if mob:
        lines += lbl(rng, rng.choice(['Mobil', 'Mobiltelefon', 'Handy']), mob, m())
        if not ph:
            f['Telefon'] = mob
    if o.fax and rng.random() < 0.7:
        fx = fmt_phone(o.fax, st, rng)
        lines += lbl(rng, rng.choice(['Fax geschäftlich', 'Fax (geschäftlich)', 'Fax']), fx, m()); f['Fax'] = fx
    em = p.email(o, rng) if p and rng.random() < 0.6 else o.email
    em = fmt_mail(em, rng)
    if em:
        lines += lbl(rng, rng.choice(['E-Mail', 'E-Mail', 'E-Mail-Adresse', 'Email']), em, m()); f['Email'] = em
    w = fmt_web(o.web, rng)
    if w and rng.random() < 0.7:
        lines += lbl(rng, rng.choice(['Webseite', 'Webseite', 'Webseite (geschäftlich)', 'Internet']), w, m()); f['Internet'] = w
    alabel = rng.choice(['Adresse geschäftlich', 'Geschäftsadresse', 'Geschäftlich', 'Adresse (geschäftlich)'])
    block = [o.street, '%s %s' % (o.plz, o.city)]
    if rng.random() < 0.5:
        block.append(countryname(o, rng))
    r = rng.random()
    if r < 0.55:
        lines += [alabel + (':' if mode != 'tab' else '')] + block
    elif r < 0.8:
        lines += [alabel + ':\t' + block[0]] + ['\t' + b for b in block[1:]]
    else:
        lines += lbl(rng, alabel, ', '.join(block), 'colon')
    if rng.random() < 0.5:
        # address often comes first on the card
        ai = [i for i, l in enumerate(lines) if l.startswith(alabel)][0]
        addr = lines[ai:]
        lines = lines[:2] + addr + lines[2:ai] if rng.random() < 0.5 else lines
    if rng.random() < 0.25:
        lines += ['', rng.choice(['Kategorien: Lieferanten', 'Notizen:', 'Kategorie\tKunden', 'Privat:'])]
    return finish(lines, rng, crlf_p=0.6), f


def L_mailcard(rng, o):
    """Address-book card of a webmail / mail client: name header, labels on their own line or beside."""
    p = Person(rng, o.c) if rng.random() < 0.45 else None
    st = phone_style(rng)
    f = fields(o)
    lines = []
    beside = rng.random() < 0.5
    def add(label, value):
        if beside:
            lines.append(label + rng.choice(['\t', '  ', ' ']) + value)
        else:
            lines.extend([label, value])
    if p:
        lines.append(p.full())
        f.update(person_fields(p)); f['Anrede_AP1'] = ''
        r = rng.random()
        if r < 0.4:
            lines.append('%s, %s' % (p.role, o.company))
        elif r < 0.7:
            lines += [p.role, o.company]
        else:
            lines.append(o.company)
    else:
        lines.append(o.company)
    if rng.random() < 0.3:
        lines.append(rng.choice(['Kontakt bearbeiten', 'Nachricht senden   Anrufen', '★ Favoriten', 'Zu Kontakten hinzufügen']))
    lines.append('')
    em = fmt_mail(p.email(o, rng) if p and rng.random() < 0.5 else o.email, rng)
    if em:
        if not beside:
            lines.append(rng.choice(['E-Mail', 'E-Mail-Adressen']))
            lines.append(rng.choice(['Arbeit', 'Geschäftlich', 'Dienstlich']) + '\t' + em)
        else:
            add(rng.choice(['E-Mail (Arbeit)', 'Arbeit', 'E-Mail']), em)
        f['Email'] = em
    ph = fmt_phone(o.phone, st, rng)
    if ph:
        add(rng.choice(['Arbeit', 'Telefon Arbeit', 'Dienstlich', 'Geschäftlich']), ph); f['Telefon'] = ph
    if o.fax and rng.random() < 0.5:
        fx = fmt_phone(o.fax, st, rng)
        add(rng.choice(['Fax (Arbeit)', 'Fax geschäftlich', 'Fax Arbeit', 'Fax']), fx); f['Fax'] = fx
    if rng.random() < 0.35:
        mob = mobile(rng, o.c)
        add(rng.choice(['Mobil', 'Mobiltelefon', 'Handy']), mob)
        if not ph:
            f['Telefon'] = mob
    if p and rng.random() < 0.2:
        add('Privat', mobile(rng, o.c) if rng.random() < 0.5 else 'nicht angegeben')
    lines.append('')
    lines.append(rng.choice(['Adresse', 'Adressen', 'Arbeit', 'Geschäftlich', 'Anschrift (Arbeit)']))
    if rng.random() < 0.4:
        lines.append(rng.choice(['Arbeit', 'Geschäftlich', 'Dienstlich']))
    lines += [o.street, '%s %s' % (o.plz, o.city)]
    if rng.random() < 0.6:
        lines.append(countryname(o, rng))
    if rng.random() < 0.3:
        lines.append(rng.choice(['In Karten öffnen', 'Karte anzeigen', 'Route planen']))
    w = fmt_web(o.web, rng)
    if w and rng.random() < 0.6:
        add(rng.choice(['Webseite', 'Website', 'Homepage', 'URL']), w); f['Internet'] = w
    if rng.random() < 0.2:
        lines += ['', 'Notiz', rng.choice(['Messekontakt 2026', 'Lieferant seit 2019', 'Rückruf erbeten'])]
    return finish(lines, rng, crlf_p=0.3), f


def vesc(s, v):
    s = s.replace('\\', '\\\\').replace(',', '\\,').replace(';', '\\;')
    return s


def fold(line, rng):
    if len(line) <= 75 or rng.random() < 0.4:
        return [line]
    out = [line[:75]]
    rest = line[75:]
    while rest:
        out.append(' ' + rest[:74]); rest = rest[74:]
    return out


def L_vcard21(rng, o):
    p = Person(rng, o.c) if rng.random() < 0.55 else None
    st = rng.choice(['raw', 'intl', 'nat', 'intldash', 'natslash'])
    f = fields(o)
    cs = ';CHARSET=UTF-8' if rng.random() < 0.6 else ''
    L = ['BEGIN:VCARD', 'VERSION:2.1']
    if p:
        L.append('N%s:%s;%s;;%s;' % (cs, p.sur, p.given, p.title))
        L.append('FN%s:%s' % (cs, p.full()))
        f.update(person_fields(p)); f['Anrede_AP1'] = ''
        if rng.random() < 0.5:
            L.append('TITLE%s:%s' % (cs, p.role))
    else:
        L.append('N%s:%s' % (cs, vesc(o.company, 2)))
        L.append('FN%s:%s' % (cs, o.company))
    org = vesc(o.company, 2)
    if rng.random() < 0.25:
        d = rng.choice(DEPTS); org += ';' + d; f['FirmenBez2'] = d
    L.append('ORG%s:%s' % (cs, org))
    ph = fmt_phone(o.phone, st, rng)
    if ph:
        L.append(rng.choice(['TEL;WORK;VOICE:', 'TEL;WORK:', 'TEL;PREF;WORK;VOICE:']) + ph); f['Telefon'] = ph
    if o.fax and rng.random() < 0.7:
        fx = fmt_phone(o.fax, st, rng); L.append('TEL;WORK;FAX:' + fx); f['Fax'] = fx
    if p and rng.random() < 0.3:
        mob = mobile(rng, o.c); L.append('TEL;CELL;VOICE:' + mob)
        if not ph:
            f['Telefon'] = mob
    cn = countryname(o, rng) if rng.random() < 0.7 else ''
    L.append('ADR;WORK%s:;;%s;%s;;%s;%s' % (cs, vesc(o.street, 2), o.city, o.plz, cn))
    if rng.random() < 0.4:
        L.append('LABEL;WORK%s;ENCODING=QUOTED-PRINTABLE:%s=0D=0A%s %s' % (cs, o.street, o.plz, o.city))
    em = fmt_mail(p.email(o, rng) if p and rng.random() < 0.5 else o.email, rng)
    if em:
        L.append(rng.choice(['EMAIL;PREF;INTERNET:', 'EMAIL;INTERNET:', 'EMAIL;WORK:']) + em); f['Email'] = em
    w = fmt_web(o.web, rng)
    if w:
        L.append(rng.choice(['URL;WORK:', 'URL:']) + w); f['Internet'] = w
    if rng.random() < 0.5:
        L.append('REV:2026%02d%02dT%02d%02d%02dZ' % (rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)))
    L.append('END:VCARD')
    return finish(L, rng, crlf_p=0.7, trail_p=0), f


def L_vcard3040(rng, o):
    ver = rng.choice(['3.0', '3.0', '4.0'])
    p = Person(rng, o.c) if rng.random() < 0.5 else None
    f = fields(o)
    L = ['BEGIN:VCARD', 'VERSION:' + ver]
    if rng.random() < 0.4:
        L.append(rng.choice(['PRODID:-//Kontakte//DE', 'PRODID:-//Adressbuch 12.4//DE', 'PRODID:-//Webmail Export//EN']))
    if p:
        L.append('N:%s;%s;;%s;' % (p.sur, p.given, p.title))
        L.append('FN:' + p.full())
        f.update(person_fields(p)); f['Anrede_AP1'] = ''
        if rng.random() < 0.5:
            L.append(rng.choice(['TITLE:', 'ROLE:']) + p.role)
    else:
        L.append('N:;;;;')
        L.append('FN:' + vesc(o.company, 3))
        if ver == '4.0' and rng.random() < 0.5:
            L.append('KIND:org')
    org = vesc(o.company, 3)
    if rng.random() < 0.25:
        d = rng.choice(DEPTS); org += ';' + d; f['FirmenBez2'] = d
    L.append('ORG:' + org)
    cn = countryname(o, rng) if rng.random() < 0.7 else ''
    adr = ';;%s;%s;;%s;%s' % (vesc(o.street, 3), vesc(o.city, 3), o.plz, cn)
    if ver == '3.0':
        L.append(rng.choice(['ADR;TYPE=WORK:', 'ADR;TYPE=work,pref:', 'item1.ADR;type=WORK;type=pref:']) + adr)
    else:
        lab = '%s\\n%s %s' % (vesc(o.street, 4), o.plz, vesc(o.city, 4))
        L.append(rng.choice(['ADR;TYPE=work:', 'ADR;TYPE=work;LABEL="%s":' % lab]) + adr)
    st = rng.choice(['raw', 'intl', 'intldash', 'nat', 'grouped'])
    ph = fmt_phone(o.phone, st, rng)
    if ph:
        if ver == '4.0' and rng.random() < 0.6:
            ph = fmt_phone(o.phone, 'intldash', rng)
            L.append('TEL;TYPE="work,voice";VALUE=uri:tel:' + ph)
        else:
            L.append(rng.choice(['TEL;TYPE=WORK,VOICE:', 'TEL;TYPE=work:', 'TEL;TYPE=WORK;TYPE=pref:']) + ph)
        f['Telefon'] = ph
    if o.fax and rng.random() < 0.6:
        fx = fmt_phone(o.fax, st, rng)
        L.append(('TEL;TYPE=work,fax:' if ver == '4.0' else 'TEL;TYPE=WORK,FAX:') + fx); f['Fax'] = fx
    if p and rng.random() < 0.35:
        mob = mobile(rng, o.c); L.append('TEL;TYPE=CELL:' + mob)
        if not ph:
            f['Telefon'] = mob
    em = fmt_mail(p.email(o, rng) if p and rng.random() < 0.5 else o.email, rng)
    if em:
        L.append(rng.choice(['EMAIL;TYPE=INTERNET,WORK:', 'EMAIL;TYPE=work:', 'EMAIL:']) + em); f['Email'] = em
    w = fmt_web(o.web, rng)
    if w:
        L.append(rng.choice(['URL:', 'URL;TYPE=work:', 'item2.URL:']) + w); f['Internet'] = w
    if rng.random() < 0.3:
        L.append('NOTE:' + vesc(rng.choice(['Kontakt von der Messe, bitte Angebot schicken', 'Ansprechpartner für Rechnungen', 'Zugang über Hof, 2. Stock']), 3))
    L.append('END:VCARD')
    out = []
    for ln in L:
        out += fold(ln, rng)
    return finish(out, rng, crlf_p=0.75, trail_p=0), f


def contact_lines(o, rng, f, st, labels):
    """Tel/Fax/Mail/Web lines for signatures and pages; labels is a set name."""
    out = []
    ph = fmt_phone(o.phone, st, rng)
    fx = fmt_phone(o.fax, st, rng) if o.fax and rng.random() < 0.75 else ''
    em = fmt_mail(f.get('_email', o.email), rng)
    w = fmt_web(o.web, rng) if rng.random() < 0.8 else ''
    sets = {
        'de': (['Tel.: ', 'Telefon: ', 'Tel. ', 'Fon: ', 'Telefon\t', 'Tel: '], ['Fax: ', 'Telefax: ', 'Fax ', 'Fax\t'],
               ['E-Mail: ', 'Mail: ', 'E-Mail ', 'eMail: '], ['Internet: ', 'Web: ', 'www: ', '', 'Homepage: ']),
        'short': (['T ', 'T: ', 'Tel ', 'P '], ['F ', 'F: ', 'Fax '], ['E ', 'Mail ', '', 'E: '], ['W ', '', 'I: ']),
        'en': (['Phone: ', 'Tel: ', 'Phone ', 'Office: '], ['Fax: ', 'Fax '], ['Email: ', 'E-mail: ', 'Mail: '], ['Web: ', 'Website: ', '']),
        'emoji': (['📞 ', '☎ ', '☎️ ', '📱 '], ['📠 ', 'Fax: '], ['✉️ ', '📧 ', '✉ '], ['🌐 ', '🔗 ']),
    }
    t, fa, e, wl = sets[labels]
    above = labels in ('de', 'en') and rng.random() < 0.18   # label on the line above its value
    def put(choices, value):
        lab = rng.choice(choices)
        if above and lab.strip():
            out.extend([lab.strip(), value])
        else:
            out.append(lab + value)
    if ph:
        put(t, ph); f['Telefon'] = ph
    if fx:
        put(fa, fx); f['Fax'] = fx
    if em:
        put(e, em); f['Email'] = em
    if w:
        put(wl, w); f['Internet'] = w
    return out


def L_sig_formal(rng, o):
    """Formal e-mail signature, often copied with the greeting, body tail and footer."""
    f = fields(o)
    p = Person(rng, o.c) if rng.random() < 0.6 else None
    L = []
    if rng.random() < 0.5:
        L += [rng.choice(GREET_OPEN), '', rng.choice(BODY), '']
    L.append(rng.choice(CLOSE))
    if p:
        if rng.random() < 0.3:
            L.append(rng.choice(['i. A. ', 'i.A. ', 'i. V. ', 'ppa. ']) + p.full())
        else:
            L += ([''] if rng.random() < 0.3 else []) + [p.full()]
        f.update(person_fields(p)); f['Anrede_AP1'] = ''
        if rng.random() < 0.6:
            L.append(p.role)
        if rng.random() < 0.5:
            f['_email'] = p.email(o, rng)
    else:
        L.append(rng.choice(['Ihr Team der ' + o.company, 'Ihr Kundenservice', 'Das Team vom Empfang', 'Ihre Buchhaltung']))
    L.append(rng.choice(['', '', '--', '___________________________', '-- ']))
    L.append(o.company)
    if rng.random() < 0.2:
        d = rng.choice(DEPTS); L.append(d); f['FirmenBez2'] = d
    if rng.random() < 0.2:
        L.append('%s · %s %s' % (o.street, o.plz, o.city))
    else:
        L += [o.street, cityline(o, rng, 0.15)]
    if rng.random() < 0.25:
        L.append(countryname(o, rng))
    if rng.random() < 0.4:
        L.append('')
    st = phone_style(rng)
    cl = contact_lines(o, rng, f, st, rng.choice(['de', 'de', 'de', 'en']))
    if rng.random() < 0.25 and len(cl) > 1:
        cl = [' | '.join(cl[:2])] + cl[2:]
    L += cl
    if rng.random() < 0.6:
        L.append('')
        foot = []
        if o.c in ('DE', 'AT') and rng.random() < 0.8:
            foot.append(hrb(o, rng))
        if rng.random() < 0.5:
            q = Person(rng, o.c)
            foot.append(rng.choice(['Geschäftsführer: ', 'Geschäftsführung: ', 'Vorstand: ']) + q.full())
        if rng.random() < 0.6:
            foot.append(uid(o, rng))
        if rng.random() < 0.4:
            foot.append(bank(rng, o.c))
        if foot and rng.random() < 0.4:
            L.append(' | '.join(foot))
        else:
            L += foot
    if rng.random() < 0.4:
        L += ['', rng.choice(DISCLAIMERS)]
    f.pop('_email', None)
    return finish(L, rng, crlf_p=0.45), f


def L_sig_compact(rng, o):
    """Short modern signature: one-line items with |, ·, •, T/F/M letters or emoji."""
    f = fields(o)
    p = Person(rng, o.c) if rng.random() < 0.5 else None
    L = []
    if rng.random() < 0.4:
        L += [rng.choice(['VG', 'Beste Grüße', 'LG', 'Cheers', 'Danke & Grüße', 'Viele Grüße aus ' + o.city]), '']
    L.append(rng.choice(['-- ', '--', '—', '___', '', '________________']))
    sep = rng.choice([' | ', ' · ', ' • ', ' / ', ' | '])
    if p:
        nm = p.full()
        if rng.random() < 0.5:
            L.append(nm + sep + p.role)
        else:
            L.append(nm)
        f.update(person_fields(p)); f['Anrede_AP1'] = ''
        if rng.random() < 0.5:
            f['_email'] = p.email(o, rng)
    kind = rng.choice(['de', 'short', 'short', 'en', 'emoji'])
    st = phone_style(rng)
    r = rng.random()
    if r < 0.4:
        L.append(o.company + sep + o.street + sep + cityline(o, rng, 0.2))
    elif r < 0.7:
        L.append(o.company)
        L.append(('📍 ' if kind == 'emoji' else '') + o.street + sep + cityline(o, rng, 0.2))
    else:
        L.append(rng.choice(['', '▶ ', '» ']) + o.company)
        L.append(o.street + ', ' + cityline(o, rng, 0.2) + (', ' + countryname(o, rng) if rng.random() < 0.3 else ''))
    mob = ''
    if p and rng.random() < 0.4:
        mob = mobile(rng, o.c)
    cl = contact_lines(o, rng, f, st, kind)
    if mob:
        cl.insert(1 if o.phone else 0, {'short': 'M ', 'emoji': '📱 ', 'en': 'Mobile: ', 'de': 'Mobil: '}[kind] + mob)
        if not f['Telefon']:
            f['Telefon'] = mob
    if rng.random() < 0.6:
        n = rng.choice([2, 3])
        L += [sep.strip().join(['']) + sep.join(cl[i:i + n]) for i in range(0, len(cl), n)]
    else:
        L += cl
    if rng.random() < 0.3:
        L.append(rng.choice(['Folgen Sie uns auf LinkedIn | Instagram', '🌱 Bitte nur drucken, wenn nötig.',
                             'Unsere Bürozeiten: Mo–Do 8–16 Uhr', 'Jetzt Termin buchen ➜']))
    if rng.random() < 0.3 and o.c in ('DE', 'AT'):
        L.append(hrb(o, rng) + sep + uid(o, rng))
    f.pop('_email', None)
    return finish(L, rng, crlf_p=0.35), f


def L_contact_page(rng, o):
    """Contact page of a company or association website, copied with headings and clutter."""
    f = fields(o)
    L = []
    if rng.random() < 0.3:
        L += [rng.choice(COOKIE), rng.choice(COOKIE[1:])]
    if rng.random() < 0.4:
        L.append(rng.choice(['Startseite > Kontakt', 'Home / Kontakt', 'Start » Über uns » Kontakt',
                             'Leistungen   Über uns   Karriere   Kontakt']))
    L.append(rng.choice(['Kontakt', 'Kontakt & Anfahrt', 'So erreichen Sie uns', 'KONTAKT', 'Ihr Weg zu uns', 'Sprechen Sie uns an!']))
    if rng.random() < 0.4:
        L.append(rng.choice(['Wir freuen uns auf Ihre Nachricht.', 'Haben Sie Fragen? Wir sind gerne für Sie da.',
                             'So erreichen Sie uns']))
    L.append('')
    L.append(o.company)
    if rng.random() < 0.2:
        L.append(rng.choice(['Hauptsitz', 'Zentrale']))
    L.append(nbsp(o.street, rng))
    L.append(nbsp(cityline(o, rng, 0.1), rng))
    if rng.random() < 0.2:
        L.append(countryname(o, rng))
    L.append('')
    p = Person(rng, o.c) if rng.random() < 0.3 else None
    st = phone_style(rng)
    cl = contact_lines(o, rng, f, st, rng.choice(['de', 'de', 'emoji']))
    L += [nbsp(x, rng, 0.15) for x in cl]
    if p:
        L += ['', rng.choice(['Ihr Ansprechpartner', 'Ansprechpartnerin', 'Ihr Kontakt', 'Ansprechpartner:'])]
        r = rng.random()
        if r < 0.5:
            L.append(p.anrede + ' ' + p.full()); f.update(person_fields(p))
        else:
            L.append(p.full()); f.update(person_fields(p)); f['Anrede_AP1'] = ''
        L.append(p.role)
    if rng.random() < 0.6:
        L += [''] + rng.choice(HOURS)
    if rng.random() < 0.5:
        L += ['', rng.choice(['Anfahrt', 'Route planen', 'Google Maps anzeigen', 'Karte laden']),
              rng.choice(['Mit öffentlichen Verkehrsmitteln: Haltestelle in 3 Minuten Fußweg erreichbar.',
                          'Parkplätze finden Sie direkt vor dem Gebäude.',
                          'Kartendaten © 2026   Nutzungsbedingungen', 'Zum Vergrößern klicken',
                          'Mit dem Laden der Karte akzeptieren Sie die Datenschutzerklärung.'])]
    if rng.random() < 0.4:
        L += ['', 'Kontaktformular', 'Name*', 'E-Mail*', 'Nachricht*',
              rng.choice(['Ich habe die Datenschutzerklärung gelesen.', '☐ Ich stimme der Verarbeitung meiner Daten zu.']),
              rng.choice(['Absenden', 'Nachricht senden', 'SENDEN'])]
    if rng.random() < 0.3:
        L += ['', rng.choice(['Impressum | Datenschutz | AGB', '© 2026 ' + o.company, 'Nach oben ↑'])]
    return finish(L, rng, crlf_p=0.25, trail_p=0.25), f


def ext_phone(p, ext):
    if not p:
        return ''
    return re.sub(r'\d{1,2}$', '', p) + ext


def L_authority_page(rng, o):
    """Public body / institution contact page with several departments and their own numbers."""
    f = fields(o)
    L = []
    if rng.random() < 0.35:
        L.append(rng.choice(['Service & Kontakt', 'Bürgerservice', 'Kontakt', 'Anschrift und Öffnungszeiten', 'Kontakt zur Dienststelle']))
    if rng.random() < 0.5:
        L.append(rng.choice(['Postanschrift', 'Besucheranschrift', 'Anschrift:', 'Adresse']))
    L.append(o.company)
    if rng.random() < 0.25:
        d = rng.choice(['Abteilung Bürgerdienste', 'Referat Z 3', 'Servicestelle', 'Abteilung Verwaltung', 'Geschäftsstelle'])
        L.append(d); f['FirmenBez2'] = d
    L += [o.street, cityline(o, rng, 0.08)]
    if rng.random() < 0.3:
        L.append(rng.choice(['Eingang über den Innenhof', 'Barrierefreier Zugang', 'Zimmer 1.12, 1. Stock']))
    L.append('')
    st = phone_style(rng)
    ph = fmt_phone(o.phone, st, rng)
    if ph:
        L += lbl(rng, rng.choice(['Zentrale', 'Telefon', 'Tel.', 'Vermittlung', 'Telefonzentrale']), ph,
                 rng.choice(['colon', 'tab', 'next', 'colon']))
        f['Telefon'] = ph
    if o.fax and rng.random() < 0.7:
        fx = fmt_phone(o.fax, st, rng)
        L += lbl(rng, rng.choice(['Fax', 'Telefax', 'Fax']), fx, rng.choice(['colon', 'tab', 'next', 'next'])); f['Fax'] = fx
    em = fmt_mail(o.email, rng)
    if em:
        L += lbl(rng, rng.choice(['E-Mail', 'E-Mail', 'Mail']), em, rng.choice(['colon', 'tab', 'next'])); f['Email'] = em
    w = fmt_web(o.web, rng)
    if w and rng.random() < 0.5:
        L += lbl(rng, rng.choice(['Internet', 'Web']), w, 'colon'); f['Internet'] = w
    if rng.random() < 0.7 and ph:
        L += ['', rng.choice(['Ansprechstellen', 'Abteilungen', 'Direkte Durchwahl', 'Weitere Kontakte'])]
        deps = rng.sample(['Meldewesen', 'Standesamt', 'Sekretariat', 'Bibliothek', 'Presse', 'Buchhaltung',
                           'Verwaltung', 'Anmeldung', 'Beschwerdestelle', 'Bauamt'], rng.randint(2, 4))
        for i, d in enumerate(deps):
            e = fmt_phone(ext_phone(o.phone, str(rng.randint(10, 99))), st, rng)
            L.append(rng.choice(['%s\t%s', '%s: Tel. %s', '%s – %s']) % (d, e))
    if rng.random() < 0.3:
        p = Person(rng, o.c)
        L += ['', rng.choice(['Leitung', 'Kontaktperson', 'Zuständig']), p.anrede + ' ' + p.full()]
        f.update(person_fields(p))
    if rng.random() < 0.6:
        L += [''] + rng.choice(HOURS)
    if rng.random() < 0.3:
        L += ['', rng.choice(['Anreise mit Bus: Linie 12, Haltestelle Rathaus', 'Seite drucken   Seite teilen', 'Barrierefreiheit | Leichte Sprache'])]
    return finish(L, rng, crlf_p=0.3, trail_p=0.2), f


def split_street(s):
    m = re.match(r'^(.*?\D)\s*(\d.*)$', s)
    if not m or not m.group(1).strip():
        return None
    return m.group(1).strip(), m.group(2).strip()


def L_contact_form(rng, o):
    """Filled-in web form or the notification mail it sends: one field per label."""
    f = fields(o)
    f['_joined'] = set()
    p = Person(rng, o.c) if rng.random() < 0.55 else None
    mode = rng.choice(['colon', 'tab', 'next', 'colontab'])
    L = []
    if rng.random() < 0.5:
        L += [rng.choice(['Neue Anfrage über das Kontaktformular', 'Folgende Daten wurden übermittelt:', 'Anfrage von www-Formular',
                          'Rückrufbitte', 'Ihre Angaben', 'Betreff: Neue Formulareinsendung']), '']
    def add(lab, val):
        L.extend(lbl(rng, lab, val, mode))
    order = []
    if p:
        if rng.random() < 0.6:
            add('Anrede', p.anrede); f['Anrede_AP1'] = p.anrede
        if p.title and rng.random() < 0.7:
            add('Titel', p.title); f['Titel_AP1'] = p.title
        add(rng.choice(['Vorname', 'Vorname*']), p.given)
        add(rng.choice(['Nachname', 'Name', 'Nachname*']), p.sur)
        f['Ansprechpartner1'] = p.given + ' ' + p.sur; f['_joined'].add('Ansprechpartner1')
    add(rng.choice(['Firma', 'Firma / Organisation', 'Unternehmen', 'Organisation', 'Institution']), o.company)
    ss = split_street(o.street) if not o.street.startswith('Postfach') else None
    if ss and rng.random() < 0.75:
        add(rng.choice(['Straße', 'Strasse', 'Straße*']), ss[0])
        add(rng.choice(['Nr.', 'Hausnummer', 'Hausnr.', 'Nr']), ss[1])
        f['Strasse'] = ss[0] + ' ' + ss[1]; f['_joined'].add('Strasse')
    else:
        add(rng.choice(['Straße und Hausnummer', 'Straße / Nr.', 'Adresse', 'Anschrift']), o.street)
    if rng.random() < 0.5:
        add(rng.choice(['PLZ, Ort', 'PLZ / Ort', 'PLZ und Ort']), '%s %s' % (o.plz, o.city))
    else:
        add(rng.choice(['PLZ', 'Postleitzahl']), o.plz)
        add(rng.choice(['Ort', 'Stadt', 'Ort*']), o.city)
    if rng.random() < 0.5:
        add('Land', countryname(o, rng) if rng.random() < 0.7 else {'DE': 'DE', 'AT': 'AT', 'CH': 'CH', 'LI': 'LI'}[o.c])
    st = phone_style(rng)
    ph = fmt_phone(o.phone, st, rng)
    if ph:
        add(rng.choice(['Telefon', 'Telefonnummer', 'Tel.', 'Telefon (für Rückfragen)']), ph); f['Telefon'] = ph
    if o.fax and rng.random() < 0.4:
        fx = fmt_phone(o.fax, st, rng); add(rng.choice(['Fax', 'Telefax']), fx); f['Fax'] = fx
    em = fmt_mail(p.email(o, rng) if p and rng.random() < 0.5 else o.email, rng)
    if em:
        add(rng.choice(['E-Mail', 'E-Mail-Adresse', 'E-Mail*']), em); f['Email'] = em
    w = fmt_web(o.web, rng)
    if w and rng.random() < 0.4:
        add(rng.choice(['Website', 'Webseite', 'Homepage']), w); f['Internet'] = w
    if rng.random() < 0.6:
        add(rng.choice(['Nachricht', 'Ihre Nachricht', 'Anliegen']), rng.choice(['Bitte um Rückruf wegen Angebot.', 'Wir interessieren uns für Ihre Produkte.', 'Katalog bitte per Post.']))
    if rng.random() < 0.4:
        L += ['', rng.choice(['[x] Ich akzeptiere die Datenschutzbestimmungen', 'Datenschutz: akzeptiert', '* Pflichtfelder']),
              rng.choice(['Absenden', 'Senden', 'Gesendet am 12.12.2026 um 14:03'])]
    return finish(L, rng, crlf_p=0.35), f


def contact_above(rng, p, o, f):
    """'z. Hd.' style contact line(s) used in letter windows."""
    r = rng.random()
    f.update(person_fields(p))
    if r < 0.25:
        return [rng.choice(['z. Hd. ', 'z.Hd. ', 'z. H. ']) + p.anrede + ' ' + p.full()]
    if r < 0.4:
        return ['zu Händen ' + p.anrede + ' ' + p.full()]
    if r < 0.5:
        f['Anrede_AP1'] = ''
        return [rng.choice(['Attn. ', 'Attn: ']) + p.full()]
    if r < 0.75:
        return [('Herrn' if not p.female else 'Frau'), p.full()]
    if r < 0.88:
        return [p.anrede + ' ' + p.full()]
    return [rng.choice(['z. Hd.', 'z. Hd']), p.anrede + ' ' + p.full()]


def side(rng, left, right, width=None):
    """Lay two columns side by side as a PDF copy may deliver them."""
    width = width or rng.choice([38, 44, 50])
    out = []
    for i in range(max(len(left), len(right))):
        a = left[i] if i < len(left) else ''
        b = right[i] if i < len(right) else ''
        if b:
            gap = rng.choice(['\t', '\t\t', None])
            out.append(a + (gap if gap else ' ' * max(3, width - len(a))) + b)
        else:
            out.append(a)
    return out


def L_invoice(rng, o):
    f = fields(o)
    s = rng.choice(SENDERS)
    L = []
    sl = rng.choice(['%s · %s · %s', '%s – %s – %s', '%s, %s, %s', 'Abs.: %s, %s, %s'])
    addr = [sl % s, ''] if rng.random() < 0.8 else []
    blk = []
    if rng.random() < 0.25:
        blk.append(rng.choice(['Rechnungsadresse', 'Rechnungsadresse:', 'Rechnungsempfänger', 'Kunde:', 'An']))
    blk.append(rng.choice(['', '', '', 'Firma ']) + o.company)
    if rng.random() < 0.15:
        d = rng.choice(DEPTS); blk.append(d); f['FirmenBez2'] = d
    if rng.random() < 0.45:
        blk += contact_above(rng, Person(rng, o.c), o, f)
    blk += [o.street, cityline(o, rng, 0.25)]
    if o.c != 'DE' and rng.random() < 0.6 or rng.random() < 0.1:
        blk.append(countryname(o, rng).upper())
    meta = [rng.choice(['Rechnung', 'RECHNUNG', 'Rechnung / Invoice']),
            'Kundennr.: %d' % rng.randint(10000, 99999) if rng.random() < 0.5 else 'Kunden-Nr. K-%05d' % rng.randint(1, 99999),
            'Rechnungsnr.: RE-2026-%04d' % rng.randint(1, 9999), 'Datum: %02d.%02d.2026' % (rng.randint(1, 28), rng.randint(1, 12))]
    if rng.random() < 0.5:
        meta.append('Leistungszeitraum: %s 2026' % rng.choice(['Oktober', 'November', 'Q3', 'Dezember']))
    r = rng.random()
    if r < 0.5:
        L += addr + side(rng, blk, [''] * (1 if blk[0].startswith(('Rech', 'Kun', 'An')) else 0) + meta)
    elif r < 0.75:
        L += addr + blk + [''] + meta
    else:
        L += meta + [''] + addr + blk
    if rng.random() < 0.5:
        ust = uid(o, rng).replace('UID', 'Ihre UID')
        L += ['', rng.choice(['Ihre USt-IdNr.: DE%09d' % rng.randint(1e8, 1e9 - 1), 'Ihr Zeichen: %s' % rng.choice(['MH/ka', 'Best. 4711', 'Abruf 3']), ust])]
    if rng.random() < 0.6:
        L += ['', 'Pos.\tMenge\tBezeichnung\tEinzelpreis\tGesamt',
              '1\t%d\t%s\t%d,00 €\t%d,00 €' % (2, rng.choice(['Druckerpapier A4', 'Wartung Q4', 'Beratung (Std.)']), 45, 90)]
    return finish(L, rng, crlf_p=0.5, trail_p=0.25), f


def L_deliverynote(rng, o):
    f = fields(o)
    s = rng.choice(SENDERS)
    L = []
    head = rng.choice(['Lieferschein', 'LIEFERSCHEIN', 'Lieferschein Nr. LS-%d' % rng.randint(10000, 99999), 'Versandbestätigung'])
    if rng.random() < 0.5:
        L += [head, '']
    if rng.random() < 0.5:
        L += [rng.choice(['%s · %s · %s', '%s | %s | %s']) % s, '']
    lab = rng.choice(['Lieferadresse', 'Lieferadresse:', 'Lieferanschrift:', 'Warenempfänger', 'Versand an:', 'Empfänger:'])
    blk = [lab, o.company]
    if rng.random() < 0.2:
        d = rng.choice(['Wareneingang', 'Lager / Tor 3', 'Poststelle', 'Empfang']); blk.append(d); f['FirmenBez2'] = d
    if rng.random() < 0.45:
        blk += contact_above(rng, Person(rng, o.c), o, f)
    blk += [o.street, cityline(o, rng, 0.2)]
    if rng.random() < 0.3:
        blk.append(countryname(o, rng))
    meta = ['Auftragsnr.: AB-%d' % rng.randint(100000, 999999), 'Lieferdatum: %02d.12.2026' % rng.randint(1, 28),
            'Kundennummer: %d' % rng.randint(10000, 99999)]
    if rng.random() < 0.5:
        L += side(rng, blk, [''] + meta)
    else:
        L += blk + [''] + meta
    if rng.random() < 0.4:
        L += ['', 'Rechnungsadresse: ' + rng.choice(['wie Lieferadresse', 'siehe Lieferadresse', 'identisch'])]
    ph = fmt_phone(o.phone, phone_style(rng), rng)
    if ph and rng.random() < 0.4:
        L += ['', rng.choice(['Tel. Empfänger: ', 'Telefon für Avis: ', 'Tel.: ']) + ph]; f['Telefon'] = ph
    if rng.random() < 0.6:
        L += ['', 'Pos  Artikel-Nr.  Bezeichnung            Menge', '1    %05d        %s   %d Stk.' % (rng.randint(1, 99999), rng.choice(['Kartonage 40x30', 'Toner schwarz  ', 'Schraubensatz M6']), rng.randint(1, 40))]
    if rng.random() < 0.3:
        L += ['', 'Ware erhalten: ____________  Datum/Unterschrift']
    return finish(L, rng, crlf_p=0.5, trail_p=0.25), f


def L_mailprose(rng, o):
    """Address written inside sentences: mail bodies, chat messages, search hits."""
    f = fields(o)
    st = rng.choice(['nat', 'natslash', 'intl', 'raw', 'grouped'])
    ph = fmt_phone(o.phone, st, rng) if rng.random() < 0.6 else ''
    em = fmt_mail(o.email, rng) if rng.random() < 0.4 else ''
    p = Person(rng, o.c) if rng.random() < 0.4 else None
    cl = cityline(o, rng, 0.1)
    tail = ''
    if ph:
        tail += rng.choice([' Tel. %s.', ' Telefon: %s.', ' (Tel. %s)', ', Tel. %s.']) % ph; f['Telefon'] = ph
    if em:
        tail += rng.choice([' E-Mail: %s', ' Mail an %s', ' Oder per Mail an %s.']) % em; f['Email'] = em
    core = '%s, %s, %s' % (o.company, o.street, cl)
    r = rng.random()
    if r < 0.3:
        who = ''
        if p:
            who = rng.choice([', z. Hd. %s %s', ', Ansprechpartner ist %s %s', ' (zu Händen %s %s)']) % (p.anrede, p.full())
            f.update(person_fields(p))
        txt = [rng.choice(GREET_OPEN), '', rng.choice(['bitte schicken Sie die Unterlagen an: ', 'unsere neue Anschrift lautet ab 1. Januar: ',
                                                      'die Lieferung geht bitte direkt an ', 'Rechnung bitte an folgende Adresse: ']) + core + who + '.' + tail,
               '', rng.choice(CLOSE), rng.choice(['Jan', 'Petra', 'M. Weber', 'Sabine'])]
    elif r < 0.55:
        t = rng.choice(['[11:40]', '[09:02]', '14:17', '[Gestern 16:55]'])
        nm = rng.choice(['Jan', 'Mia', 'Lukas K.', 'Team Einkauf'])
        msg = rng.choice(['Adresse für die Lieferung: ', 'hier die Anschrift: ', 'neue Adresse von denen: ', 'schick es an ']) + core
        msg += rng.choice(['', ' 👍', ' 🙂', ' 📦', '!'])
        txt = [t + ' ' + nm + ': ' + msg]
        if tail:
            txt.append(t + ' ' + nm + ':' + tail)
        if p:
            txt.append(t + ' ' + nm + ': ' + rng.choice(['Ansprechpartnerin dort ist ', 'Ansprechpartner: ', 'z. Hd. ']) + p.anrede + ' ' + p.full())
            f.update(person_fields(p))
        if rng.random() < 0.5:
            txt.append(rng.choice(['[11:41] Du: danke!', '14:18 Mia: 👍', '[09:03] Ich: ok, mach ich']))
    elif r < 0.8:
        # search hit / directory snippet
        title = o.company + rng.choice([' – Kontakt', ' | Impressum', ' - Startseite', ''])
        url = fmt_web(o.web, rng) if o.web else re.sub(r'.*@', 'www.', o.email) if '@' in o.email else ''
        if url and rng.random() < 0.5 and o.web:
            f['Internet'] = url
        else:
            url = ''
        txt = [title]
        if rng.random() < 0.3:
            txt = ['%d. ' % rng.randint(1, 24) + o.company]
        if url:
            txt.append(url + ' › kontakt')
        txt.append(rng.choice(['', 'Vor 3 Tagen — ', '12.03.2025 — ']) + core + '.' + tail + rng.choice([' Jetzt Kontakt aufnehmen ...', ' Öffnungszeiten und Anfahrt.', '']))
        if p:
            txt[-1] += ' Ihr Ansprechpartner: %s %s.' % (p.anrede, p.full()); f.update(person_fields(p))
    else:
        # forwarded note / notice text
        s1 = rng.choice(['Die Veranstaltung findet statt bei der ', 'Bewerbungen richten Sie bitte an die ', 'Der Sitz der Gesellschaft ist '])
        sentence = s1 + '%s, %s in %s %s' % (o.company, o.street, o.plz, o.city) + '.'
        if p:
            sentence += ' Für Rückfragen steht Ihnen %s %s zur Verfügung.' % (p.anrede, p.full())
            f.update(person_fields(p))
        txt = [sentence + tail]
        if rng.random() < 0.4:
            txt = ['Weitergeleitete Nachricht:', '> ' + txt[0]]
    return finish(txt, rng, crlf_p=0.3, trail_p=0.05), f


CSV_COLS = ['Firma', 'Anrede', 'Titel', 'Vorname', 'Nachname', 'Abteilung', 'Straße', 'PLZ', 'Ort', 'Land', 'Telefon', 'Fax', 'E-Mail', 'Webseite']


def L_csvrow(rng, o):
    """One row (sometimes with header) exported from an address book or spreadsheet, tab or semicolon separated."""
    f = fields(o)
    f['_joined'] = set()
    p = Person(rng, o.c) if rng.random() < 0.5 else None
    sep = rng.choice(['\t', '\t', ';', ','])
    quote = sep != '\t' and rng.random() < 0.6 or sep == ','
    st = rng.choice(['raw', 'nat', 'natslash', 'intl', 'grouped'])
    vals = {'Firma': o.company, 'Straße': o.street, 'PLZ': o.plz, 'Ort': o.city}
    if p:
        vals.update(Anrede=p.anrede, Titel=p.title, Vorname=p.given, Nachname=p.sur)
        f.update(person_fields(p)); f['_joined'].add('Ansprechpartner1')
    if rng.random() < 0.5:
        vals['Land'] = rng.choice([countryname(o, rng), {'DE': 'DE', 'AT': 'AT', 'CH': 'CH', 'LI': 'LI'}[o.c]])
    ph = fmt_phone(o.phone, st, rng)
    if ph:
        vals['Telefon'] = ph; f['Telefon'] = ph
    if o.fax and rng.random() < 0.5:
        vals['Fax'] = fmt_phone(o.fax, st, rng); f['Fax'] = vals['Fax']
    em = fmt_mail(o.email, rng)
    if em:
        vals['E-Mail'] = em; f['Email'] = em
    w = fmt_web(o.web, rng)
    if w and rng.random() < 0.5:
        vals['Webseite'] = w; f['Internet'] = w
    cols = [c for c in CSV_COLS if c in vals or (p and c in ('Titel',)) or rng.random() < 0.15]
    if rng.random() < 0.3:
        cols = ['Kundennr.'] + cols
        vals['Kundennr.'] = str(rng.randint(10000, 99999))
    if p and rng.random() < 0.3:
        # name first, as many exports do
        cols.remove('Firma'); cols.insert(cols.index('Nachname') + 1, 'Firma')
    def cell(v):
        if quote and (v or rng.random() < 0.5):
            return '"' + v.replace('"', '""') + '"'
        return v
    if ',' in o.company and sep == ',':
        quote = True
    row = sep.join(cell(vals.get(c, '')) for c in cols)
    L = []
    if rng.random() < 0.45:
        L.append(sep.join(cell(c) if quote else c for c in cols))
    L.append(row)
    return finish(L, rng, crlf_p=0.6, trail_p=0.0), f


def L_imprint(rng, o):
    """Imprint page: legal heading, address, represented by, register data, contact."""
    f = fields(o)
    L = []
    if rng.random() < 0.3:
        L.append(rng.choice(['Startseite › Impressum', 'Menü', 'Zum Inhalt springen']))
    L.append(rng.choice(['Impressum', 'IMPRESSUM', 'Impressum & Datenschutz']))
    if o.c == 'AT':
        L.append(rng.choice(['Informationspflicht laut § 5 E-Commerce Gesetz und Offenlegungspflicht laut § 25 Mediengesetz',
                             'Offenlegung gemäß § 25 MedienG', 'Angaben gemäß § 5 ECG', 'Medieninhaber und Herausgeber:']))
    elif o.c == 'DE':
        L.append(rng.choice(['Angaben gemäß § 5 TMG', 'Angaben gemäß § 5 DDG', 'Diensteanbieter', 'Verantwortlich:', 'Anbieter:']))
    else:
        L.append(rng.choice(['Verantwortlich für den Inhalt', 'Kontaktadresse']))
    if rng.random() < 0.6:
        L.append('')
    L += [o.company, o.street, cityline(o, rng, 0.08)]
    if rng.random() < 0.3:
        L.append(countryname(o, rng))
    L.append('')
    p = None
    if rng.random() < 0.45:
        p = Person(rng, o.c)
        lab = rng.choice(['Vertreten durch:', 'Geschäftsführer:', 'Vertretungsberechtigt:', 'Ansprechpartner:', 'Leitung:'])
        if rng.random() < 0.5:
            L += [lab, (p.anrede + ' ' if rng.random() < 0.3 else '') + p.full()]
        else:
            L.append(lab + ' ' + p.full())
        f.update(person_fields(p))
        if not any(x.startswith(p.anrede + ' ') for x in L[-2:]):
            f['Anrede_AP1'] = ''
        L.append('')
    L.append(rng.choice(['Kontakt', 'Kontakt:', 'Kontaktdaten']))
    L += contact_lines(o, rng, f, phone_style(rng), 'de')
    L.append('')
    if o.c in ('DE', 'AT') and rng.random() < 0.7:
        L += [rng.choice(['Registereintrag', 'Handelsregister', 'Firmenbuch']), hrb(o, rng)]
    if rng.random() < 0.6:
        L += [uid(o, rng)]
    if o.c == 'AT' and rng.random() < 0.4:
        L += [rng.choice(['Aufsichtsbehörde: Bezirkshauptmannschaft', 'Kammer: Wirtschaftskammer Österreich', 'Mitglied der WKÖ'])]
    if rng.random() < 0.4:
        L += ['', rng.choice(['Haftung für Inhalte', 'Streitschlichtung', 'Urheberrecht']),
              rng.choice(['Die Inhalte unserer Seiten wurden mit größter Sorgfalt erstellt.',
                          'Wir sind nicht bereit oder verpflichtet, an Streitbeilegungsverfahren vor einer Verbraucherschlichtungsstelle teilzunehmen.'])]
    return finish(L, rng, crlf_p=0.2, trail_p=0.2), f


# ---------------------------------------------------------------- non-address texts
FOREIGN = [('Maison Durand SARL', '12 rue de la République', '69002 Lyon', 'France', '+33 4 72 00 11 22'),
           ('Van Dijk Logistiek B.V.', 'Keizersgracht 221', '1016 DV Amsterdam', 'Nederland', '+31 20 555 0123'),
           ('Harper & Cole Ltd', '14 King Street', 'Manchester M2 4LQ', 'United Kingdom', '+44 161 496 0000'),
           ('Rossi Meccanica S.r.l.', 'Via Roma 45', '20121 Milano', 'Italia', '+39 02 1234 5678'),
           ('Nordic Timber AB', 'Storgatan 8', '111 51 Stockholm', 'Sweden', '+46 8 123 456 78'),
           ('Kowalski Sp. z o.o.', 'ul. Marszałkowska 10', '00-590 Warszawa', 'Polska', '+48 22 123 45 67'),
           ('Bluebird Analytics Inc.', '500 Market Street, Suite 300', 'San Francisco, CA 94105', 'USA', '+1 415 555 0199')]


def N_mail(rng, orgs):
    r = rng.randrange(7)
    if r == 0:
        return finish([rng.choice(GREET_OPEN), '', 'wie telefonisch besprochen verschieben wir das Meeting auf Donnerstag, 10 Uhr.',
                       'Bitte bringt die Zahlen aus Q3 mit.', '', rng.choice(CLOSE), rng.choice(['Jan', 'Petra', 'Markus'])], rng)
    if r == 1:
        a, b = rng.sample(orgs, 2)
        return finish(['Unsere Vertriebspartner:', '', '%s, %s, %s %s' % (a.company, a.street, a.plz, a.city),
                       '%s, %s, %s %s' % (b.company, b.street, b.plz, b.city)], rng)
    if r == 2:
        fo = rng.choice(FOREIGN)
        return finish([fo[0], fo[1], fo[2], fo[3], 'Tel. ' + fo[4]], rng)
    if r == 3:
        return finish(['[10:02] Lena: bist du heute im Büro?', '[10:05] Tom: ja ab 11, Zug hat Verspätung 🙄',
                       '[10:05] Lena: ok, dann Mittag um 12?', '[10:06] Tom: 👍'], rng)
    if r == 4:
        fo = rng.choice(FOREIGN)
        return finish(['Best regards', '', 'Emily Carter', 'Procurement', fo[0], fo[1] + ', ' + fo[2] + ', ' + fo[3], 'Phone ' + fo[4]], rng)
    if r == 5:
        return finish(['Einkaufsliste Samstag:', '- Milch', '- 2x Brot', '- Schrauben M6 (Baumarkt)', 'Oma anrufen wegen Sonntag!'], rng)
    a = rng.choice(orgs)
    return finish(['Ihre Bestellung #%d wurde versandt.' % rng.randint(100000, 999999), 'Sendungsnummer: 00340434%010d' % rng.randint(0, 10 ** 10 - 1),
                   'Voraussichtliche Zustellung: Dienstag', '', 'Fragen? Antworten Sie einfach auf diese E-Mail.'], rng)


def N_web(rng, orgs):
    r = rng.randrange(6)
    if r == 0:
        return finish(['Öffnungszeiten', 'Montag\t08:00–18:00', 'Dienstag\t08:00–18:00', 'Mittwoch\tgeschlossen',
                       'Donnerstag\t08:00–20:00', 'Freitag\t08:00–14:00', 'Samstag, Sonntag\tgeschlossen'], rng)
    if r == 1:
        a = rng.choice(orgs)
        return finish(['%s: %s' % (a.city, rng.choice(['Neue Radwege sollen bis 2027 fertig sein', 'Gemeinderat beschließt Budget'])), '',
                       'In der Sitzung am Dienstag wurde mit knapper Mehrheit entschieden, die Mittel aufzustocken. '
                       'Bürgermeisterin und Opposition zeigten sich zufrieden; die Umsetzung beginnt im Frühjahr.'], rng)
    if r == 2:
        return finish(['def parse(line):', '    cols = line.split(";")', '    return {"plz": cols[0], "ort": cols[1]}', '',
                       'print(parse("10115;Berlin"))'], rng)
    if r == 3:
        return finish(COOKIE[:2] + ['Datenschutz   Impressum'], rng)
    if r == 4:
        orgs2 = rng.sample(orgs, 3)
        L = ['Unsere Standorte']
        for a in orgs2:
            L += ['', a.city, a.street, '%s %s' % (a.plz, a.city), 'Tel. ' + (a.phone or '–')]
        return finish(L, rng)
    return finish(['Stellenangebot: Sachbearbeiter/in Buchhaltung (m/w/d)', 'Vollzeit · unbefristet · ab sofort',
                   'Ihre Aufgaben: Kreditorenbuchhaltung, Zahlungsverkehr, Mahnwesen',
                   'Wir bieten: flexible Arbeitszeiten, Jobticket, 30 Tage Urlaub', 'Jetzt bewerben!'], rng)


LAYOUTS = [('outlookcard', L_outlookcard), ('mailcard', L_mailcard), ('vcard21', L_vcard21), ('vcard3040', L_vcard3040),
           ('sig_formal', L_sig_formal), ('sig_compact', L_sig_compact), ('contact_page', L_contact_page),
           ('authority_page', L_authority_page), ('contact_form', L_contact_form), ('invoice', L_invoice),
           ('deliverynote', L_deliverynote), ('mailprose', L_mailprose), ('csvrow', L_csvrow), ('imprint', L_imprint)]


def squash(s):
    s = re.sub(r'\s+', '', s.replace(NB, ' '))
    return s.replace('\\,', ',').replace('\\;', ';').replace('\\\\', '\\').lower()


def check(rec, joined):
    t = squash(rec['text'])
    for k, v in rec['fields'].items():
        if not v or k == 'Land' or k in joined:
            continue
        if squash(v) not in t:
            raise SystemExit('self-check failed id %d layout %s: %s=%r not in text' % (rec['id'], rec['layout'], k, v))


def build():
    rng = random.Random(SEED)
    with open(DATA, encoding='utf-8') as fh:
        raw = [json.loads(l) for i, l in enumerate(fh) if i % 3 == K]
    orgs = [Org(r, rng) for r in raw]
    swiss = [Org(r, rng) for r in CHFL]
    pool = []
    recs = []
    def next_org():
        if rng.random() < 0.04:
            return rng.choice(swiss)
        if not pool:
            pool.extend(orgs); rng.shuffle(pool)
        return pool.pop()
    for name, fn in LAYOUTS:
        for _ in range(rng.randint(50, 60)):
            o = next_org()
            text, f = fn(rng, o)
            joined = f.pop('_joined', set())
            recs.append(({'id': 0, 'layout': name, 'address': True, 'text': text, 'fields': {k: f[k] for k in KEYS}}, joined))
    for name, fn, n in (('noaddr_mail', N_mail, 30), ('noaddr_web', N_web, 30)):
        for _ in range(n):
            recs.append(({'id': 0, 'layout': name, 'address': False, 'text': fn(rng, orgs), 'fields': dict.fromkeys(KEYS, '')}, set()))
    out = []
    for i, (rec, joined) in enumerate(recs, 1):
        rec['id'] = i
        check(rec, joined)
        out.append(json.dumps(rec, ensure_ascii=False))
    return '\n'.join(out) + '\n'


def main():
    data = build()
    again = build()
    if data != again:
        raise SystemExit('not deterministic')
    path = os.path.join(HERE, 'corpus.jsonl')
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8', newline='') as fh:
        fh.write(data)
    os.replace(tmp, path)
    print('wrote %d records to %s' % (data.count('\n'), path))


if __name__ == '__main__':
    main()
