#!/usr/bin/python3
"""Author A: labelled captures of business addresses as users copy them.

Reads the rows of /work/shared/data/organisations.jsonl whose 0-based line index i
satisfies i % 3 == 0, renders them in many screen/clipboard shapes and writes
corpus.jsonl beside this script.  Standard library only, fixed seed 1000.

    /usr/bin/python3 generate.py          # writes corpus.jsonl, runs the self-check
"""
import json
import os
import quopri
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.environ.get('KOLVARA_ORGANISATIONS', os.path.join(HERE, '../../../../../../shared/data/organisations.jsonl'))
OUT = os.path.join(HERE, 'corpus.jsonl')
K = 0
SEED = 1000
KEYS = ['Firmenbez1', 'FirmenBez2', 'FirmenBez3', 'Anrede_AP1', 'Titel_AP1', 'Ansprechpartner1',
        'Strasse', 'plz', 'Ort', 'Land', 'Telefon', 'Fax', 'Email', 'Internet']
NBSP = '\u00a0'
LAND = {'DE': 'D', 'AT': 'A'}

# ---------------------------------------------------------------- word lists
MALE = ['Thomas', 'Michael', 'Andreas', 'Stefan', 'Markus', 'Christian', 'Martin', 'Peter', 'Frank',
        'Jürgen', 'Klaus', 'Wolfgang', 'Jan', 'Tobias', 'Florian', 'Sebastian', 'Lukas', 'Matthias',
        'Johannes', 'Alexander', 'Daniel', 'Felix', 'Maximilian', 'Georg', 'Bernhard', 'Franz', 'Josef',
        'Herbert', 'Karl-Heinz', 'Hans-Peter', 'Günther', 'Dominik', 'Philipp', 'Jörg', 'Uwe', 'Ralf',
        'Sven', 'Ömer', 'Wilhelm', 'Reinhard']
FEMALE = ['Sabine', 'Petra', 'Andrea', 'Claudia', 'Susanne', 'Monika', 'Birgit', 'Stefanie', 'Julia',
          'Anna', 'Katharina', 'Lisa', 'Sarah', 'Laura', 'Christina', 'Nicole', 'Martina', 'Elisabeth',
          'Maria', 'Barbara', 'Ursula', 'Karin', 'Ingrid', 'Anja', 'Melanie', 'Jana', 'Lena', 'Theresa',
          'Verena', 'Eva-Maria', 'Anne-Kathrin', 'Jutta', 'Gabriele', 'Silke', 'Doris', 'Sophie', 'Marie']
SURNAMES = ['Müller', 'Schmidt', 'Schneider', 'Fischer', 'Weber', 'Meyer', 'Wagner', 'Becker', 'Schulz',
            'Hoffmann', 'Schäfer', 'Koch', 'Bauer', 'Richter', 'Klein', 'Wolf', 'Schröder', 'Neumann',
            'Schwarz', 'Zimmermann', 'Braun', 'Krüger', 'Hofmann', 'Hartmann', 'Lange', 'Schmitt', 'Werner',
            'Krause', 'Meier', 'Lehmann', 'Huber', 'Gruber', 'Pichler', 'Moser', 'Steiner', 'Mayer', 'Hofer',
            'Leitner', 'Berger', 'Fuchs', 'Eder', 'Wimmer', 'Brunner', 'Egger', 'Lechner', 'Haas', 'Aigner',
            'Winkler', 'Yılmaz', 'Nowak', 'Öztürk', 'Kowalski', 'Schulze-Hagen', 'Müller-Thurgau',
            'von der Heide', 'von Bergen', 'Graf', 'Vogel', 'Jäger', 'Seidl']
TITLES_DE = ['Dr.', 'Dr.', 'Dr.', 'Prof. Dr.', 'Dipl.-Ing.', 'Dipl.-Kfm.', 'Dr.-Ing.', 'Dr. med.', 'Prof.']
TITLES_DE_F = ['Dr.', 'Dr.', 'Prof. Dr.', 'Dipl.-Ing.', 'Dipl.-Kffr.', 'Dr. rer. nat.']
TITLES_AT = ['Mag.', 'Mag.', 'DI', 'Ing.', 'Dr.', 'Dipl.-Ing.', 'Mag. Dr.', 'MMag.', 'Prof. Dr.']
TITLES_AT_F = ['Mag.', 'Mag.a', 'DI', 'Dr.', 'Ing.', 'MMag.']
ROLES_M = ['Geschäftsführer', 'Leiter Einkauf', 'Sachbearbeiter Buchhaltung', 'Vertriebsleiter',
           'Datenschutzbeauftragter', 'Key Account Manager', 'Projektleiter', 'Abteilungsleiter IT',
           'Referent Öffentlichkeitsarbeit', 'Leiter Kundenservice', 'Prokurist', 'Technischer Leiter']
ROLES_F = ['Geschäftsführerin', 'Leiterin Einkauf', 'Sachbearbeiterin Buchhaltung', 'Vertriebsleiterin',
           'Datenschutzbeauftragte', 'Key Account Managerin', 'Projektleiterin', 'Assistenz der Geschäftsleitung',
           'Referentin Öffentlichkeitsarbeit', 'Teamleitung Kundenservice', 'Prokuristin', 'Office Managerin']
DEPARTMENTS = ['Abteilung Datenschutz', 'Personalabteilung', 'Zentraler Einkauf', 'Rechnungswesen',
               'Kundenservice', 'Abteilung IT-Services', 'Referat Öffentlichkeitsarbeit', 'Geschäftsbereich Netze',
               'Poststelle', 'Abt. 3 – Finanzen', 'Rechtsabteilung', 'Kreditorenbuchhaltung', 'Vertrieb Innendienst']
SENDERS = ['Steffi', 'Tobi', 'Jan', 'Anke', 'Micha', 'Kathi', 'Bernd', 'Lea', 'Chris', 'Nina', 'Ali', 'Moritz']

# invented Swiss and Liechtenstein firms at real postcodes and towns
SWISS = [
    ('Alpstein Treuhand AG', 'Bahnhofstrasse 21', '8001', 'Zürich', 'CH', '+41 44 2114730', '+41 44 2114731', 'info@alpstein-treuhand.ch', 'www.alpstein-treuhand.ch'),
    ('Limmat Druck GmbH', 'Hardstrasse 219', '8005', 'Zürich', 'CH', '+41 44 2734410', '', 'auftrag@limmatdruck.ch', 'https://www.limmatdruck.ch'),
    ('Aare Velotechnik AG', 'Kramgasse 12', '3000', 'Bern 9', 'CH', '+41 31 3129055', '', 'Kontakt@aare-velo.ch', ''),
    ('Bundeshaus Catering GmbH', 'Bundesgasse 8', '3003', 'Bern', 'CH', '+41 58 4623311', '+41 58 4623312', 'office@bh-catering.ch', ''),
    ('Gurten Elektro AG', 'Seftigenstrasse 240', '3084', 'Wabern', 'CH', '+41 31 9618020', '', 'info@gurten-elektro.ch', 'www.gurten-elektro.ch'),
    ('Rheinknie Logistik AG', 'Steinenvorstadt 33', '4051', 'Basel', 'CH', '+41 61 2716040', '+41 61 2716041', 'dispo@rheinknie-logistik.ch', 'https://rheinknie-logistik.ch/'),
    ('Pilatus Software GmbH', 'Pilatusstrasse 4', '6003', 'Luzern', 'CH', '+41 41 2100775', '', 'hello@pilatus-software.ch', 'pilatus-software.ch'),
    ('Stickerei Gallus AG', 'Multergasse 18', '9000', 'St. Gallen', 'CH', '+41 71 2233450', '+41 71 2233451', 'info@gallus-stickerei.ch', ''),
    ('Zuger Vermögensberatung Meili & Partner AG', 'Baarerstrasse 75', '6300', 'Zug', 'CH', '+41 41 7283300', '', 'mail@meili-partner.ch', 'www.meili-partner.ch'),
    ('Bündner Holzbau Casutt AG', 'Gürtelstrasse 48', '7000', 'Chur', 'CH', '+41 81 2527010', '+41 81 2527011', 'holzbau@casutt.ch', ''),
    ('Aarauer Ingenieurbüro Wyss GmbH', 'Bahnhofstrasse 102', '5000', 'Aarau', 'CH', '+41 62 8242200', '', 'info@wyss-ing.ch', 'https://www.wyss-ing.ch'),
    ('Winterthurer Maschinenservice AG', 'Zürcherstrasse 41', '8400', 'Winterthur', 'CH', '+41 52 2128890', '+41 52 2128891', 'service@wms-ag.ch', ''),
    ('Ticino Vini SA', 'Via Nassa 5', '6900', 'Lugano', 'CH', '+41 91 9224560', '', 'ordini@ticinovini.ch', 'www.ticinovini.ch'),
    ('Rheintal Treuhand Anstalt', 'Städtle 28', '9490', 'Vaduz', 'FL', '+423 2323450', '+423 2323451', 'office@rheintal-treuhand.li', 'www.rheintal-treuhand.li'),
    ('Alpenrhein Elektro AG', 'Landstrasse 153', '9494', 'Schaan', 'FL', '+423 2331122', '', 'info@alpenrhein-elektro.li', ''),
    ('Gutenberg Verlag Est.', 'Landstrasse 60', '9495', 'Triesen', 'FL', '+423 3921010', '', 'Verlag@gutenberg-est.li', 'https://www.gutenberg-est.li'),
    ('Balzner Metallbau AG', 'Fürstenstrasse 12', '9496', 'Balzers', 'FL', '+423 3842020', '+423 3842021', 'metallbau@balzner.li', ''),
    ('Eschner Dental Labor AG', 'Essanestrasse 91', '9492', 'Eschen', 'FL', '+423 3733030', '', 'labor@eschner-dental.li', 'www.eschner-dental.li'),
    ('Walser Bergbahnen Anstalt', 'Jonaboden 2', '9497', 'Triesenberg', 'FL', '+423 2626060', '', 'info@walser-bergbahnen.li', ''),
    ('Mauren Finanzdienste – Vogt & Marxer AG', 'Peter-Kaiser-Strasse 4', '9493', 'Mauren', 'FL', '+423 3731515', '', 'info@vogt-marxer.li', ''),
]

COUNTRY_WORDS = {'D': ['Deutschland', 'Deutschland', 'Germany', 'DEUTSCHLAND', 'DE'],
                 'A': ['Österreich', 'Österreich', 'Austria', 'ÖSTERREICH', 'AT'],
                 'CH': ['Schweiz', 'Schweiz', 'Switzerland', 'SCHWEIZ', 'CH'],
                 'FL': ['Liechtenstein', 'Liechtenstein', 'Fürstentum Liechtenstein', 'LIECHTENSTEIN', 'LI']}
PREFIXES = {'D': ['D-', 'D-', 'D - ', 'DE-', 'D '], 'A': ['A-', 'A-', 'A - ', 'AT-', 'A '],
            'CH': ['CH-', 'CH-', 'CH - '], 'FL': ['FL-', 'FL-', 'FL - ', 'LI-']}
COOKIE = [
    'Wir verwenden Cookies, um Ihnen die bestmögliche Nutzung unserer Website zu ermöglichen.\nAlle akzeptieren   Einstellungen',
    'Diese Website nutzt Cookies. Mit „Alle akzeptieren“ stimmen Sie der Verwendung zu.\nAlle akzeptieren\nNur notwendige\nEinstellungen',
    '🍪 Wir respektieren Ihre Privatsphäre\nAkzeptieren  Ablehnen  Mehr erfahren',
    'Cookie-Einstellungen\nNotwendig ✓   Statistik   Marketing\nAuswahl speichern   Alle akzeptieren',
]
NAVS = ['Startseite   Über uns   Leistungen   Karriere   Kontakt',
        'Home | Produkte | Service | News | Kontakt',
        '☰ Menü\nStartseite\nAktuelles\nKontakt',
        'Start  >  Service  >  Impressum',
        'Suche\nDE | EN\nStartseite › Kontakt']
HOURS = ['Mo–Fr 08:00–16:30 Uhr', 'Montag bis Freitag 8 bis 17 Uhr', 'Mo-Do 7:30-16:00, Fr 7:30-12:00',
         'Öffnungszeiten: Mo. – Fr. 09:00 – 18:00 Uhr, Sa. 10:00 – 14:00 Uhr', 'Parteienverkehr: Mo–Fr 8–12 Uhr']
EMOJI_AFTER = ['👍', '🙏', '📦', '😊', '✅', '🙂', '👌', '😅']


# ---------------------------------------------------------------- data
def usable(r):
    s = r['street']
    if not re.search(r'\d', s) or ',' in s or re.match(r'(?i)postfach|p\.\s?a\.', s):
        return False
    if r['phone'] and not re.fullmatch(r'\+4[39] \d+ \d+', r['phone']):
        return False
    if r['fax'] and not re.fullmatch(r'\+4[39] \d+ \d+', r['fax']):
        return False
    if re.search(r'[/(]|\bOT\b', r['city']) or r['company'].startswith('„'):
        return False
    if re.search(r'(?i)sp' + r'ec|pa' + r'rts', ' '.join(r[k] for k in ('company', 'street', 'city', 'email', 'web'))):
        return False    # keep a few reserved words out of the corpus text
    return True


def load():
    orgs = []
    with open(DATA, encoding='utf-8') as fh:
        for i, line in enumerate(fh):
            if i % 3 != K:
                continue
            r = json.loads(line)
            if not usable(r):
                continue
            orgs.append({'company': r['company'].strip(), 'street': r['street'].strip(), 'plz': r['postcode'],
                         'city': r['city'].strip(), 'land': LAND[r['country']], 'phone': r['phone'],
                         'fax': r['fax'], 'email': r['email'], 'web': r['web']})
    swiss = [dict(zip(['company', 'street', 'plz', 'city', 'land', 'phone', 'fax', 'email', 'web'], t))
             for t in SWISS]
    return orgs, swiss


# ---------------------------------------------------------------- rendering helpers
def parse_phone(p):
    cc, rest = p[1:].split(' ', 1)
    if ' ' in rest:
        area, sub = rest.split(' ', 1)
    else:
        area, sub = '', rest
    return cc, area, sub


def group2(s):
    return ' '.join(s[i:i + 2] for i in range(0, len(s), 2))


def swiss_group(s):
    if len(s) == 7:
        return f'{s[:3]} {s[3:5]} {s[5:]}'
    return group2(s)


def ext(sub):
    if len(sub) < 5:
        return sub
    if sub.endswith('0'):
        return sub[:-1] + '-0'
    return sub[:-2] + '-' + sub[-2:]


PHONE_STYLES = ['intl', 'intl', 'intl0', 'intldash', 'intlext', '00', 'nat', 'nat', 'natslash', 'natslashsp',
                'natparen', 'natdash', 'natext', 'natgroup', 'intlgroup', 'intlcompact']


def fmt_phone(p, style):
    if not p:
        return ''
    cc, area, sub = parse_phone(p)
    if cc in ('41', '423'):
        g = swiss_group(sub)
        if style.startswith('intl'):
            return f'+{cc} {area} {g}'.replace('  ', ' ')
        if style == '00':
            return f'00{cc} {area} {g}'.replace('  ', ' ')
        return f'0{area} {g}' if area else g
    return {
        'intl': f'+{cc} {area} {sub}',
        'intl0': f'+{cc} (0){area} {sub}',
        'intldash': f'+{cc}-{area}-{sub}',
        'intlext': f'+{cc} {area} {ext(sub)}',
        'intlcompact': f'+{cc}{area}{sub}',
        'intlgroup': f'+{cc} {area} {group2(sub)}',
        '00': f'00{cc} {area} {sub}',
        'nat': f'0{area} {sub}',
        'natslash': f'0{area}/{sub}',
        'natslashsp': f'0{area} / {sub}',
        'natparen': f'(0{area}) {sub}',
        'natdash': f'0{area}-{sub}',
        'natext': f'0{area} {ext(sub)}',
        'natgroup': f'0{area} {group2(sub)}',
    }[style]


def mobile(rng, land):
    if land == 'D':
        pre, n = rng.choice(['151', '152', '160', '170', '171', '172', '175', '176', '178', '179']), 8
        cc = '49'
    elif land == 'A':
        pre, n, cc = rng.choice(['664', '660', '676', '650', '699', '681']), 7, '43'
    elif land == 'CH':
        pre, n, cc = rng.choice(['79', '78', '76']), 7, '41'
    else:
        return '+423 ' + rng.choice(['78', '79', '66']) + ''.join(rng.choice('0123456789') for _ in range(5))
    digits = str(rng.randint(1, 9)) + ''.join(rng.choice('0123456789') for _ in range(n - 1))
    return f'+{cc} {pre} {digits}'


def translit(s):
    for a, b in [('ä', 'ae'), ('ö', 'oe'), ('ü', 'ue'), ('ß', 'ss'), ('Ä', 'Ae'), ('Ö', 'Oe'), ('Ü', 'Ue'),
                 ('ı', 'i'), (' ', ''), ('é', 'e')]:
        s = s.replace(a, b)
    return s.lower()


def split_street(s):
    m = re.fullmatch(r'([^\d]+?)\s+(\d+\s?[a-zA-Z]?(?:\s?[-–/]\s?[0-9a-zA-Z\.]+)*)', s)
    return (m.group(1), m.group(2)) if m else None


def category(name):
    rules = [(r'Polizei', ['Polizei', 'Polizeipräsidium']), (r'[Ss]chule|Gymnasium', ['Schule', 'Berufsschule']),
             (r'Universit|Hochschule|Akademie', ['Universität', 'Hochschule']),
             (r'Sparkasse|Bank|Raiffeisen', ['Bank', 'Geldautomat', 'Sparkasse']),
             (r'Versicherung|Krankenkasse|AOK|BKK', ['Versicherungsagentur', 'Krankenversicherung']),
             (r'Ministerium|Bundesamt|Landesamt|Bezirkshauptmannschaft|Magistrat|Amt\b|Behörde|Bundesanstalt|Landrat|Regierung',
              ['Behörde', 'Regierungsbehörde', 'Öffentliche Verwaltung']),
             (r'Partei|GRÜNE|Grüne|FPÖ|NEOS|SPD|ÖVP|Volkspartei', ['Politische Partei']),
             (r'Kirche|[Gg]emeinde|Propstei|Diakon', ['Kirche', 'Evangelische Kirche']),
             (r'Verlag|Druck', ['Verlag', 'Druckerei']), (r'Kammer', ['Berufsverband', 'Kammer']),
             (r'Klinik|Kranken|Ärzt', ['Krankenhaus', 'Arzt']), (r'Bibliothek', ['Bibliothek'])]
    for pat, cats in rules:
        if re.search(pat, name):
            return cats
    return ['Unternehmensberatung', 'Softwareunternehmen', 'Großhändler', 'Dienstleistungsunternehmen',
            'Sanitärinstallation', 'Elektroinstallation', 'Onlineshop', 'Telekommunikationsanbieter',
            'Autovermietung', 'Logistikunternehmen']


def has_legal_form(name):
    return re.search(r'\b(GmbH|AG|KG|SE|UG|OG|eG|mbH|e\.V\.|KGaA|Est\.|Anstalt)\b', name) is not None


def domain_of(v):
    if v.web:
        return re.sub(r'^https?://', '', v.web).split('/')[0]
    if v.email:
        return 'www.' + v.email.split('@')[1].lower()
    return 'www.example-firma.de'


class V:
    """One capture's printed values: every string here is exactly what the text shows."""

    def __init__(self, o, rng, phone_styles=None, abbrev=0.15, prefix=0.12):
        self.o = o
        self.rng = rng
        self.company = o['company']
        st = o['street']
        if rng.random() < abbrev and re.search(r'straße\b', st):
            st = st.replace('straße', rng.choice(['str.', 'strasse', 'str.']))
        if o['land'] == 'CH' and rng.random() < 0.3 and 'strasse' in st:
            st = st.replace('strasse', 'straße')          # written by a German sender
        self.street = st
        self.plz, self.city, self.land = o['plz'], o['city'], o['land']
        self.pre = rng.choice(PREFIXES[self.land]) if rng.random() < prefix else ''
        style = rng.choice(phone_styles or PHONE_STYLES)
        self.pstyle = style
        self.phone = fmt_phone(o['phone'], style)
        self.fax = fmt_phone(o['fax'], style)
        em = o['email']
        if em and rng.random() < 0.12 and em[0].islower():
            em = em[0].upper() + em[1:]
        self.email = em
        w = o['web']
        if w:
            r = rng.random()
            if r < 0.45:
                w = re.sub(r'^https?://', '', w).rstrip('/')
            elif r < 0.6:
                w = re.sub(r'^https?://', '', w)
        self.web = w
        self.mobile = ''
        self.person = None

    def plzort(self):
        return f'{self.pre}{self.plz} {self.city}'

    def country(self):
        return self.rng.choice(COUNTRY_WORDS[self.land])

    def add_person(self, p=1.0):
        if self.rng.random() < p:
            self.person = make_person(self.rng, self.land)
        return self.person

    def person_email(self):
        p = self.person
        dom = (self.o['email'].split('@')[1] if self.o['email'] else domain_of(self)[4:]).lower()
        g, s = translit(p['given']), translit(p['surname'])
        return self.rng.choice([f'{g}.{s}@{dom}', f'{g[0]}.{s}@{dom}', f'{s}@{dom}', f'{g[0]}{s}@{dom}'])


def make_person(rng, land):
    female = rng.random() < 0.5
    given = rng.choice(FEMALE if female else MALE)
    surname = rng.choice(SURNAMES)
    p_title = 0.4 if land == 'A' else 0.25
    titel = ''
    if rng.random() < p_title:
        if land == 'A':
            titel = rng.choice(TITLES_AT_F if female else TITLES_AT)
        else:
            titel = rng.choice(TITLES_DE_F if female else TITLES_DE)
    return {'female': female, 'given': given, 'surname': surname, 'titel': titel,
            'anrede': 'Frau' if female else 'Herr', 'role': rng.choice(ROLES_F if female else ROLES_M)}


def person_text(p, mode):
    """Render a contact; returns (text, anrede, titel, name, normalised)."""
    t = (p['titel'] + ' ') if p['titel'] else ''
    name = f"{p['given']} {p['surname']}"
    dat = 'Frau' if p['female'] else 'Herrn'
    if mode == 'full':
        return f"{p['anrede']} {t}{name}", p['anrede'], p['titel'], name, False
    if mode == 'noanrede':
        return f'{t}{name}', '', p['titel'], name, False
    if mode == 'plain':
        return name, '', '', name, False
    if mode == 'herrn':
        return f'{dat} {t}{name}', p['anrede'], p['titel'], name, False
    if mode == 'zhd':
        return f'z. Hd. {dat} {t}{name}', p['anrede'], p['titel'], name, False
    if mode == 'zhd2':
        return f'z.Hd. {t}{name}', '', p['titel'], name, False
    if mode == 'zuhaenden':
        return f'zu Händen {dat} {t}{name}', p['anrede'], p['titel'], name, False
    if mode == 'attn':
        return f'Attn. {t}{name}', '', p['titel'], name, False
    if mode == 'herrn_line':
        return f'{dat}\n{t}{name}', p['anrede'], p['titel'], name, False
    if mode == 'zhd_line':
        return f'z. Hd.\n{dat} {t}{name}', p['anrede'], p['titel'], name, False
    if mode == 'zuhaenden_line':
        return f'zu Händen\n{dat} {t}{name}', p['anrede'], p['titel'], name, False
    if mode == 'attn_line':
        return f'Attn.\n{t}{name}', '', p['titel'], name, False
    if mode == 'rev':
        return f"{p['surname']}, {p['given']}", '', '', name, True
    raise ValueError(mode)


class Capture:
    def __init__(self, v):
        self.v = v
        self.f = {k: '' for k in KEYS}
        self.f['Land'] = v.land
        self.skip = set()

    def set(self, **kw):
        for k, val in kw.items():
            assert k in KEYS, k
            self.f[k] = val

    def addr(self, street=True, plzort=True):
        if street:
            self.f['Strasse'] = self.v.street
        if plzort:
            self.f['plz'] = self.v.plz
            self.f['Ort'] = self.v.city

    def contact(self, mode):
        txt, a, t, n, norm = person_text(self.v.person, mode)
        self.set(Anrede_AP1=a, Titel_AP1=t, Ansprechpartner1=n)
        if norm:
            self.skip.add('Ansprechpartner1')
        return txt


def crlf(text, rng, p=0.3):
    return text.replace('\n', '\r\n') if rng.random() < p else text


def nb(s, rng, p=0.3):
    """Non-breaking spaces as web pages and PDFs often carry them."""
    if rng.random() < p:
        return s.replace(' ', NBSP)
    return s


def rand_date(rng):
    return f'{rng.randint(1, 28):02d}.{rng.randint(1, 12):02d}.{rng.choice([2022, 2023, 2024, 2025])}'


def register_lines(v, rng):
    if v.land == 'A':
        fn = f'FN {rng.randint(10000, 599999)} {rng.choice("abdfghikmpstvwxyz")}'
        return [f'Firmenbuchnummer: {fn}', f'Firmenbuchgericht: {rng.choice(["Handelsgericht Wien", "Landesgericht Linz", "Landesgericht Graz", "Landesgericht Innsbruck"])}',
                f'UID-Nr.: ATU{rng.randint(10000000, 99999999)}']
    if v.land in ('CH', 'FL'):
        return [f'UID: CHE-{rng.randint(100, 999)}.{rng.randint(100, 999)}.{rng.randint(100, 999)}']
    return [f'Registergericht: Amtsgericht {rng.choice(["Köln", "München", "Hamburg", "Berlin-Charlottenburg", "Düsseldorf", "Stuttgart", "Frankfurt am Main"])}',
            f'Registernummer: HRB {rng.randint(1000, 250000)}',
            f'USt-IdNr.: DE {rng.randint(100, 999)} {rng.randint(100, 999)} {rng.randint(100, 999)}']


def iban(v, rng):
    cc = {'D': 'DE', 'A': 'AT', 'CH': 'CH', 'FL': 'LI'}[v.land]
    n = {'D': 20, 'A': 18, 'CH': 19, 'FL': 19}[v.land]
    digits = ''.join(rng.choice('0123456789') for _ in range(n))
    s = cc + digits
    return ' '.join(s[i:i + 4] for i in range(0, len(s), 4))


def bic(rng):
    return ''.join(rng.choice('ABCDEFGHKLMNOPRSTUWXYZ') for _ in range(4)) + rng.choice(['DE', 'AT']) + \
        rng.choice(['FF', 'MM', 'WW', '2L', 'HH']) + rng.choice(['', 'XXX'])


# ================================================================ layouts
def lay_searchhit(v, rng):
    c = Capture(v)
    co, dom = v.company, domain_of(v)
    c.set(Firmenbez1=co)
    c.addr()
    k = rng.randrange(6)
    tel = v.phone if rng.random() < 0.75 else ''
    if tel:
        c.set(Telefon=tel)
    if k == 0:
        page = rng.choice(['Impressum', 'Kontakt', 'Anfahrt', 'Über uns'])
        head = [f'{co} – {page}' if rng.random() < 0.5 else f'{page} | {co}']
        if v.web:
            head.append(f'{v.web.rstrip("/")} › {page.lower().replace("ü", "ue").replace(" ", "-")}')
            c.set(Internet=v.web.rstrip('/'))
        s = f'{co}, {v.street}, {v.plzort()}.'
        if tel:
            s += f' Tel. {tel}.'
        s += rng.choice([' Wir freuen uns auf Ihren Besuch!', ' Anfahrt mit öffentlichen Verkehrsmitteln ...', ' ...', ''])
        text = '\n'.join(head + [s])
    elif k == 1:
        lead = rng.choice(['Die Anmeldung ist ab sofort möglich.', 'Der Antrag ist schriftlich zu stellen.',
                           'Fragen beantwortet gern das Team vor Ort.', 'Weitere Informationen erhalten Sie bei der'])
        if lead.endswith('der'):
            s = f'{lead} {co}, {v.street}, {v.plzort()}'
        else:
            s = f'{lead} Ansprechpartner ist die {co}, {v.street}, {v.plzort()}'
        if v.add_person(0.6):
            s += rng.choice([', Ansprechpartner: ', ', Kontakt: ', ' – ']) + c.contact(rng.choice(['full', 'noanrede']))
        if tel:
            s += f', Telefon {tel}'
        if v.email and rng.random() < 0.6:
            s += f', E-Mail: {v.email}'
            c.set(Email=v.email)
        s += '.'
        text = s
    elif k == 2:
        bits = [f'Anschrift: {co}', v.street, v.plzort()]
        if tel:
            bits.append(f'Tel.: {tel}')
        if v.fax and rng.random() < 0.6:
            bits.append(f'Fax: {v.fax}')
            c.set(Fax=v.fax)
        if v.add_person(0.3):
            bits.append('Ansprechpartner: ' + c.contact(rng.choice(['full', 'noanrede'])))
        if v.email:
            bits.append(f'E-Mail: {v.email}')
            c.set(Email=v.email)
        text = rng.choice(['; ', ' · ', ' | ', ', ']).join(bits)
    elif k == 3:
        d = rand_date(rng)
        s = f'{d} — Kontakt. {co}. {v.street}. {v.plzort()}.'
        if tel:
            s += f' Telefon: {tel}.'
        if v.email and rng.random() < 0.5:
            s += f' E-Mail: {v.email} ...'
            c.set(Email=v.email)
        if v.web:
            c.set(Internet=dom)
        else:
            dom = rng.choice(['www.firmen-auskunft.de', 'www.stadtbranchen.info', 'www.wlw-liste.de'])
        text = f'{co}\n{dom}\n{s}'
    elif k == 4:
        s = f'{co} ✓ {v.street} ✓ {v.plzort()} ✓'
        if tel:
            s += f' Telefon {tel} ✓'
        s += ' Öffnungszeiten ✓ Anfahrt ✓ Bewertungen'
        text = f'{co} in {v.city} – Adresse, Telefon, Öffnungszeiten\nwww.branchenverzeichnis-online.de › {v.city.lower().replace(" ", "-")}\n{s}'
    else:
        s = f'{co} | {v.street}, {v.plzort()}'
        if tel:
            s += f' | {tel}'
        tail = rng.choice(['Website   Route', 'Website · Wegbeschreibung', '★ 4,2 (37) · Geöffnet', ''])
        text = s + ('\n' + tail if tail else '')
        if rng.random() < 0.4:
            text += f'\nAn der {v.street} in {v.city} ist die {co} seit Jahren ansässig.'
    return nb(text, rng, 0.08), c


def lay_mailprose(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    greet = rng.choice(['Hi,', 'Hallo zusammen,', 'Hallo Tom,', 'Sehr geehrte Damen und Herren,', 'Moin,',
                        'Liebe Kolleginnen und Kollegen,', 'Servus,' if v.land == 'A' else 'Hallo,',
                        'Grüezi' if v.land in ('CH', 'FL') else 'Guten Morgen,'])
    sender = rng.choice(SENDERS)
    k = rng.randrange(4)
    person = v.add_person(0.5)
    if k == 1:
        s = f'die Unterlagen gehen bitte an die {co}'
        if person:
            s += ', ' + c.contact(rng.choice(['zhd', 'zuhaenden', 'full', 'zhd2']))
        s += f', {v.street}, {v.plzort()}.'
        if v.phone and rng.random() < 0.6:
            s += f' Telefonisch erreicht man sie unter {v.phone}.'
            c.set(Telefon=v.phone)
        body = s + ' Bitte per Einschreiben!'
    else:
        lines = [co]
        if person:
            lines += [c.contact(rng.choice(['zhd', 'zhd_line', 'herrn_line', 'zuhaenden_line', 'attn', 'full', 'herrn']))]
        lines += [v.street, v.plzort()]
        if v.land != 'D' and rng.random() < 0.5:
            lines.append(v.country())
        if v.phone and rng.random() < 0.4:
            lines.append(rng.choice(['Tel. ', 'Telefon: ', 'Tel: ']) + v.phone)
            c.set(Telefon=v.phone)
        if v.email and rng.random() < 0.3:
            lines.append(v.email)
            c.set(Email=v.email)
        bullet = rng.choice(['', '', '', '- ', '• ', '> '])
        block = '\n'.join(bullet + ln if ln else ln for ln in '\n'.join(lines).split('\n'))
        if k == 0:
            body = f'bitte schick die Rechnung an folgende Adresse:\n\n{block}'
        elif k == 2:
            body = f'anbei wie besprochen die Anschrift für den Versand:\n{block}\n\nMuster bitte bis Freitag.'
        else:
            body = ('-------- Weitergeleitete Nachricht --------\nBetreff: Adressänderung\nDatum: ' + rand_date(rng) +
                    f'\n\nUnsere neue Anschrift ab 1. {rng.choice(["April", "Juli", "Oktober"])} lautet:\n\n{block}\n\n'
                    'Bitte passen Sie Ihre Stammdaten an.')
    close = rng.choice([f'LG\n{sender}', f'Viele Grüße\n{sender}', f'Gruß {sender}', 'Danke und schönes Wochenende!',
                        f'Beste Grüße\n{sender}'])
    text = f'{greet}\n\n{body}\n\n{close}'
    return crlf(text, rng, 0.25), c


def lay_tsvrow(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    person = v.add_person(0.4)
    sp = split_street(v.street)
    cols = []  # (header, value)
    if rng.random() < 0.4:
        cols.append((rng.choice(['Kd-Nr', 'ID', 'Nr.', 'Kundennummer']), str(rng.randint(10000, 99999))))
    cols.append((rng.choice(['Firma', 'Firmenname', 'Name', 'Unternehmen']), co))
    if person:
        m = rng.randrange(3)
        p = person
        if m == 0:
            cols += [('Anrede', p['anrede']), ('Titel', p['titel']), ('Vorname', p['given']), ('Nachname', p['surname'])]
            c.set(Anrede_AP1=p['anrede'], Titel_AP1=p['titel'], Ansprechpartner1=f"{p['given']} {p['surname']}")
        elif m == 1:
            cols += [('Ansprechpartner', c.contact(rng.choice(['full', 'noanrede', 'plain'])))]
        else:
            cols += [('Nachname', p['surname']), ('Vorname', p['given'])]
            c.set(Ansprechpartner1=f"{p['given']} {p['surname']}")
            c.skip.add('Ansprechpartner1')
    if sp and rng.random() < 0.4:
        cols += [('Straße', sp[0]), (rng.choice(['Hausnr.', 'Nr.', 'HNr']), sp[1])]
        c.set(Strasse=f'{sp[0]} {sp[1]}')
        c.skip.add('Strasse')
    else:
        cols.append((rng.choice(['Straße', 'Strasse', 'Adresse', 'Anschrift']), v.street))
        c.set(Strasse=v.street)
    if rng.random() < 0.25:
        cols.append(('PLZ Ort', f'{v.plz} {v.city}'))
    else:
        cols += [('PLZ', v.plz), ('Ort', v.city)]
    c.set(plz=v.plz, Ort=v.city)
    if rng.random() < 0.4:
        cols.append(('Land', rng.choice(COUNTRY_WORDS[v.land])))
    if rng.random() < 0.85:
        cols.append((rng.choice(['Telefon', 'Tel', 'Tel.']), v.phone))
        c.set(Telefon=v.phone)
    if rng.random() < 0.5:
        cols.append(('Fax', v.fax))
        c.set(Fax=v.fax)
    if rng.random() < 0.8:
        cols.append(('E-Mail', v.email))
        c.set(Email=v.email)
    if rng.random() < 0.5:
        cols.append(('Web', v.web))
        c.set(Internet=v.web)
    if rng.random() < 0.3:
        cols.append((rng.choice(['Umsatz', 'Status', 'Angelegt']), rng.choice(['12.345,00 €', 'aktiv', rand_date(rng), 'Lead'])))
    row = '\t'.join(val for _, val in cols)
    if rng.random() < 0.35:
        row = '\t'.join(h for h, _ in cols) + '\n' + row
    row += rng.choice(['', '\n', '\n', '\r\n'])
    if '\r\n' in row[-2:]:
        row = row.replace('\n', '\r\n').replace('\r\r\n', '\r\n')
    return row, c


def csv_q(s, mode):
    if mode == 'all' or (mode == 'text' and not re.fullmatch(r'[\d +\-/()]*', s)):
        return '"' + s.replace('"', '""') + '"'
    return s


def lay_csvsemi(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    person = v.add_person(0.35)
    qmode = rng.choice(['none', 'all', 'text'])
    k = rng.randrange(3)
    if k == 0:      # address-book export with long German headers
        hdr = ['Anrede', 'Vorname', 'Nachname', 'Firma', 'Straße geschäftlich', 'Postleitzahl geschäftlich',
               'Ort geschäftlich', 'Land/Region geschäftlich', 'Telefon geschäftlich', 'Fax geschäftlich',
               'E-Mail-Adresse', 'Webseite']
        p = person
        vals = [p['anrede'] if p else '', p['given'] if p else '', p['surname'] if p else '', co, v.street, v.plz,
                v.city, rng.choice(COUNTRY_WORDS[v.land]), v.phone, v.fax, v.email, v.web]
        if p:
            c.set(Anrede_AP1=p['anrede'], Ansprechpartner1=f"{p['given']} {p['surname']}")
            c.skip.add('Ansprechpartner1')
        c.set(Strasse=v.street, plz=v.plz, Ort=v.city, Telefon=v.phone, Fax=v.fax, Email=v.email, Internet=v.web)
    else:
        hdr, vals = ['Firma'], [co]
        if person:
            hdr.append('Ansprechpartner')
            vals.append(c.contact(rng.choice(['full', 'plain', 'noanrede', 'rev'])))
        sp = split_street(v.street)
        if sp and rng.random() < 0.35:
            hdr += ['Strasse', 'Hausnummer']
            vals += list(sp)
            c.set(Strasse=f'{sp[0]} {sp[1]}')
            c.skip.add('Strasse')
        else:
            hdr.append('Strasse')
            vals.append(v.street)
            c.set(Strasse=v.street)
        hdr += ['PLZ', 'Ort']
        vals += [v.plz, v.city]
        c.set(plz=v.plz, Ort=v.city)
        if rng.random() < 0.8 and v.phone:
            hdr.append('Telefon')
            vals.append(v.phone)
            c.set(Telefon=v.phone)
        if rng.random() < 0.4 and v.fax:
            hdr.append('Telefax')
            vals.append(v.fax)
            c.set(Fax=v.fax)
        if rng.random() < 0.75 and v.email:
            hdr.append('E-Mail')
            vals.append(v.email)
            c.set(Email=v.email)
        if k == 2 and v.web:
            hdr.append('Internet')
            vals.append(v.web)
            c.set(Internet=v.web)
        if rng.random() < 0.3:
            hdr.append('Branche')
            vals.append(rng.choice(category(co)))
    row = ';'.join(csv_q(x, qmode) for x in vals)
    if rng.random() < 0.2:
        row += ';'
    if rng.random() < 0.4:
        row = ';'.join(csv_q(x, qmode) for x in hdr) + '\n' + row
    row += rng.choice(['', '\n', '\r\n'])
    if row.endswith('\r\n'):
        row = row[:-2].replace('\n', '\r\n') + '\r\n'
    return row, c


# ---------------------------------------------------------------- vCard
def vesc(s):
    return s.replace('\\', '\\\\').replace(',', '\\,').replace(';', '\\;')


def fold(line, width=75):
    out = []
    b = line.encode('utf-8')
    if len(b) <= width:
        return line
    cur = ''
    for ch in line:
        lim = width if not out else width - 1
        if len((cur + ch).encode('utf-8')) > lim:
            out.append(cur)
            cur = ch
        else:
            cur += ch
    out.append(cur)
    return '\r\n '.join(out)


def qp(s):
    enc = quopri.encodestring(s.encode('utf-8')).decode('ascii')
    return enc.replace('=\n', '=\r\n')


def lay_vcard(v, rng):
    c = Capture(v)
    ver = rng.choice(['2.1', '3.0', '3.0', '4.0'])
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    person = v.add_person(0.55)
    use_qp = ver == '2.1' and rng.random() < 0.5
    L = ['BEGIN:VCARD', f'VERSION:{ver}']
    if ver == '4.0' and rng.random() < 0.5:
        L.append('PRODID:-//Adressbuch Export 2.3//DE')
    if person:
        pre = person['titel']
        if rng.random() < 0.2:
            pre = (person['anrede'] + ' ' + pre).strip()
            c.set(Anrede_AP1=person['anrede'])
        c.set(Titel_AP1=person['titel'], Ansprechpartner1=f"{person['given']} {person['surname']}")
        L.append(f"N:{vesc(person['surname'])};{vesc(person['given'])};;{vesc(pre)};")
        fn = f"{person['titel'] + ' ' if person['titel'] else ''}{person['given']} {person['surname']}"
        L.append(f'FN:{vesc(fn)}')
    else:
        if ver != '4.0':
            L.append('N:;;;;')
        L.append(f'FN:{vesc(co)}')
        if ver == '4.0':
            L.append('KIND:org')
    L.append(f'ORG:{vesc(co)}')
    if person and rng.random() < 0.5:
        L.append(f"TITLE:{vesc(person['role'])}")
    cw = rng.choice(COUNTRY_WORDS[v.land][:3]) if rng.random() < 0.7 else ''
    adr = ';'.join(['', '', vesc(v.street), vesc(v.city), '', v.plz, vesc(cw)])
    if ver == '2.1':
        if use_qp:
            L.append('ADR;WORK;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:' + qp(adr))
        else:
            L.append('ADR;WORK:' + adr)
    elif ver == '3.0':
        L.append('ADR;TYPE=WORK:' + adr)
        if rng.random() < 0.3:
            L.append('LABEL;TYPE=WORK:' + vesc(v.street) + '\\n' + v.plz + ' ' + vesc(v.city))
    else:
        L.append('ADR;TYPE=work:' + adr)
    tel_uri = ver == '4.0' and rng.random() < 0.5
    if tel_uri:
        tel = '+' + '-'.join(parse_phone(v.o['phone'])) if v.o['phone'] else ''
        fax = '+' + '-'.join(parse_phone(v.o['fax'])) if v.o['fax'] else ''
        tel, fax = tel.replace('--', '-'), fax.replace('--', '-')
    else:
        tel, fax = v.phone, v.fax
    if person and rng.random() < 0.35:
        v.mobile = fmt_phone(mobile(rng, v.land), v.pstyle)
    if tel:
        c.set(Telefon=tel)
        L.append({'2.1': 'TEL;WORK;VOICE:', '3.0': 'TEL;TYPE=WORK,VOICE:',
                  '4.0': 'TEL;TYPE="work,voice";VALUE=uri:tel:' if tel_uri else 'TEL;TYPE=work:'}[ver] + tel)
    if fax and rng.random() < 0.8:
        c.set(Fax=fax)
        L.append({'2.1': 'TEL;WORK;FAX:', '3.0': 'TEL;TYPE=WORK,FAX:',
                  '4.0': 'TEL;TYPE="work,fax";VALUE=uri:tel:' if tel_uri else 'TEL;TYPE=fax:'}[ver] + fax)
    if v.mobile:
        if not tel:
            c.set(Telefon=v.mobile)
        L.append({'2.1': 'TEL;CELL:', '3.0': 'TEL;TYPE=CELL:', '4.0': 'TEL;TYPE=cell:'}[ver] + v.mobile)
    em = v.person_email() if person and v.o['email'] and rng.random() < 0.5 else v.email
    if em:
        c.set(Email=em)
        L.append({'2.1': 'EMAIL;PREF;INTERNET:', '3.0': 'EMAIL;TYPE=INTERNET,WORK:', '4.0': 'EMAIL;TYPE=work:'}[ver] + em)
    if v.web:
        c.set(Internet=v.web)
        L.append({'2.1': 'URL;WORK:', '3.0': 'URL:', '4.0': 'URL;TYPE=work:'}[ver] + vesc(v.web) if ver != '4.0' else 'URL:' + v.web)
    if rng.random() < 0.4:
        L.append(f'REV:{rng.choice(["2023", "2024"])}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}T10:{rng.randint(10, 59)}:00Z')
    L.append('END:VCARD')
    text = '\r\n'.join(fold(x) if 'QUOTED-PRINTABLE' not in x else x for x in L) + '\r\n'
    c.vcard = True
    return text, c


def vcard_plain(text):
    """What a reader of the card sees: unfolded, quoted-printable decoded, escapes removed."""
    t = re.sub(r'\r\n[ \t]', '', text)
    out = []
    lines = t.split('\r\n')
    i = 0
    while i < len(lines):
        ln = lines[i]
        if 'QUOTED-PRINTABLE' in ln:
            while ln.endswith('=') and i + 1 < len(lines):
                i += 1
                ln = ln[:-1] + lines[i]
            head, val = ln.split(':', 1)
            ln = head + ':' + quopri.decodestring(val.encode('ascii')).decode('utf-8')
        out.append(ln)
        i += 1
    return '\n'.join(out).replace('\\,', ',').replace('\\;', ';').replace('\\n', '\n').replace('\\\\', '\\')


# ---------------------------------------------------------------- mail contact cards
def lay_mailcard(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    person = v.add_person(0.75)
    if person and rng.random() < 0.4:
        v.mobile = fmt_phone(mobile(rng, v.land), v.pstyle)
    tel = v.phone if rng.random() < 0.85 else ''
    fax = v.fax if rng.random() < 0.6 else ''
    em = v.person_email() if person and v.o['email'] and rng.random() < 0.6 else v.email
    web = v.web if rng.random() < 0.6 else ''
    c.set(Telefon=tel or v.mobile, Fax=fax, Email=em, Internet=web)
    cw = v.country() if rng.random() < 0.6 else ''
    k = rng.randrange(5)
    L = []
    disp = co
    if person:
        disp = c.contact(rng.choice(['noanrede', 'noanrede', 'plain', 'rev']))
    if k == 0:                         # business-card view, labels behind the numbers
        L.append(disp)
        if person:
            L.append(co)
            if rng.random() < 0.6:
                L.append(person['role'])
        if tel:
            L.append(f'{tel} Geschäftlich')
        if fax:
            L.append(f'{fax} Fax geschäftlich')
        if v.mobile:
            L.append(f'{v.mobile} Mobil')
        if em:
            L.append(em)
        L += [v.street, v.plzort()] + ([cw] if cw else [])
        if web:
            L.append(web)
    elif k == 1:                       # field list with labels and colons
        sep = rng.choice([':\t', ': ', ':  '])
        L.append(f'Anzeigename{sep}{disp}')
        if person:
            L.append(f'Firma{sep}{co}')
            if rng.random() < 0.5:
                L.append(f"Position{sep}{person['role']}")
        if tel:
            L.append(f'Geschäftlich{sep}{tel}')
        if fax:
            L.append(f'Fax geschäftlich{sep}{fax}')
        if v.mobile:
            L.append(f'Mobiltelefon{sep}{v.mobile}')
        if em:
            L.append(f'E-Mail{sep}{em}')
        if web:
            L.append(f'Webseite{sep}{web}')
        ind = '\t' if '\t' in sep else ' ' * (len('Adresse geschäftlich') + len(sep))
        L.append(f'Adresse geschäftlich{sep}{v.street}')
        L.append(f'{ind}{v.plzort()}')
        if cw:
            L.append(f'{ind}{cw}')
    elif k == 2:                       # address-book panel: section word, then "Dienstlich"
        d = rng.choice(['Dienstlich', 'Dienstlich:', 'Geschäftlich'])
        L.append(disp)
        if em:
            L += [em, '', 'E-Mail', f'{d}\t{em}']
        if tel or fax or v.mobile:
            L.append('Telefon')
            if tel:
                L.append(f'{d}\t{tel}')
            if fax:
                L.append(f'Fax\t{fax}')
            if v.mobile:
                L.append(f'Mobil\t{v.mobile}')
        L += ['Adressen', d, v.street, v.plzort()] + ([cw] if cw else [])
        L += ['Organisation']
        if person and rng.random() < 0.5:
            L.append(f"Position\t{person['role']}")
        L.append(f'Firma\t{co}')
        if web:
            L += ['Websites', web]
    elif k == 3:                       # "Arbeit" labels in front
        L.append(disp)
        if person:
            if rng.random() < 0.5:
                L.append(person['role'])
            L.append(co)
        L.append('')
        if tel:
            L.append(f'Arbeit\t{tel}')
        if fax:
            L.append(f'Fax Arbeit\t{fax}')
        if v.mobile:
            L.append(f'Mobil\t{v.mobile}')
        if em:
            L.append(f'Arbeit\t{em}')
        if web:
            L.append(f'Homepage\t{web}')
        L.append(f'Arbeit\t{v.street}')
        L.append(f'\t{v.plzort()}')
        if cw:
            L.append(f'\t{cw}')
    else:                              # webmail contact detail, label on the line above
        L += ['Kontakt bearbeiten   Löschen   ⋮', disp]
        if person:
            L.append(f'Firma: {co}' if rng.random() < 0.5 else co)
        if tel:
            L += ['Geschäftlich', tel]
        if v.mobile:
            L += ['Mobil', v.mobile]
        if fax:
            L += ['Fax', fax]
        if em:
            L += ['E-Mail (geschäftlich)', em]
        L += ['Geschäftsadresse', f'{v.street}, {v.plzort()}' + (f', {cw}' if cw else '')]
        if web:
            L += ['Website', web]
    text = '\n'.join(L)
    return crlf(text, rng, 0.35), c


# ---------------------------------------------------------------- web form
def lay_webform(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    person = v.add_person(0.55)
    style = rng.choice([': ', ':\t', '\t', ':\n', '\n', ': '])
    star = ' *' if rng.random() < 0.2 else ''
    F = []  # (label, value)
    if rng.random() < 0.5:
        F.append((rng.choice(['Firma', 'Firmenname', 'Unternehmen', 'Organisation', 'Institution']) + star, co))
    else:
        F.append(('Firma', co))
    empty_names = not person and rng.random() < 0.35
    if person:
        p = person
        if rng.random() < 0.7:
            F.append(('Anrede' + star, p['anrede']))
            c.set(Anrede_AP1=p['anrede'])
            if p['titel'] or rng.random() < 0.5:
                F.append(('Titel', p['titel']))
                c.set(Titel_AP1=p['titel'])
            F += [('Vorname' + star, p['given']), ('Nachname' + star, p['surname'])]
            c.set(Ansprechpartner1=f"{p['given']} {p['surname']}")
            c.skip.add('Ansprechpartner1')
        else:
            F.append(('Ansprechpartner', c.contact(rng.choice(['full', 'noanrede', 'plain']))))
    elif empty_names:
        F += [('Anrede', ''), ('Vorname', ''), ('Nachname', '')]
    sp = split_street(v.street)
    if sp and rng.random() < 0.65:
        F += [(rng.choice(['Straße', 'Strasse']) + star, sp[0]), (rng.choice(['Nr.', 'Hausnummer', 'Hausnr.']) + star, sp[1])]
        c.set(Strasse=f'{sp[0]} {sp[1]}')
        c.skip.add('Strasse')
    else:
        F.append((rng.choice(['Straße, Hausnummer', 'Straße und Hausnr.', 'Anschrift', 'Straße']) + star, v.street))
        c.set(Strasse=v.street)
    if rng.random() < 0.4:
        F.append((rng.choice(['PLZ, Ort', 'PLZ / Ort', 'PLZ/Ort']) + star, f'{v.plz} {v.city}'))
    else:
        F += [('PLZ' + star, v.plz), (rng.choice(['Ort', 'Stadt']) + star, v.city)]
    c.set(plz=v.plz, Ort=v.city)
    if rng.random() < 0.5:
        F.append(('Land', v.country()))
    if rng.random() < 0.85:
        F.append((rng.choice(['Telefon', 'Telefonnummer', 'Tel.']), v.phone))
        c.set(Telefon=v.phone)
    if rng.random() < 0.4:
        F.append((rng.choice(['Fax', 'Telefax']), v.fax))
        c.set(Fax=v.fax)
    if rng.random() < 0.85:
        F.append(('E-Mail' + star, v.email))
        c.set(Email=v.email)
    if rng.random() < 0.3:
        F.append(('Website', v.web))
        c.set(Internet=v.web)
    lines = []
    head = rng.choice(['', 'Ihre Angaben', 'Rechnungsdaten', 'Kontaktdaten',
                       'Folgende Daten wurden über das Kontaktformular übermittelt:', 'Neue Anfrage #'
                       + str(rng.randint(1000, 9999)), 'Schritt 2 von 3: Adresse'])
    if head:
        lines += [head, '']
    for lab, val in F:
        if style == '\n' or style == ':\n':
            lines.append(lab + style.rstrip('\n'))
            lines.append(val)
        else:
            lines.append(f'{lab}{style}{val}'.rstrip(' ') if val else lab + style.rstrip(' \t'))
    tail = rng.choice(['', 'Nachricht: Bitte um Rückruf wegen Angebot.', 'Datenschutzerklärung: akzeptiert',
                       'Weiter   Zurück', '* Pflichtfeld'])
    if tail:
        lines += ['', tail]
    return crlf('\n'.join(lines), rng, 0.3), c


# ---------------------------------------------------------------- imprint
def phone_label_lines(c, v, rng, tel=True, fax=True):
    out = []
    st = rng.choice(['colon', 'colon', 'above', 'letter', 'plain'])
    if tel and v.phone:
        lab = {'colon': rng.choice(['Telefon: ', 'Tel.: ', 'Tel: ', 'Fon: ']), 'letter': 'T ', 'plain': 'Telefon ',
               'above': 'Telefon\n'}[st]
        out.append(lab + v.phone)
        c.set(Telefon=v.phone)
    if fax and v.fax:
        lab = {'colon': rng.choice(['Telefax: ', 'Fax: ']), 'letter': 'F ', 'plain': 'Fax ', 'above': 'Fax\n'}[st]
        out.append(lab + v.fax)
        c.set(Fax=v.fax)
    return out


def lay_imprint(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    L = []
    if rng.random() < 0.4:
        L += [rng.choice(NAVS), '']
    if rng.random() < 0.2:
        L += [rng.choice(COOKIE), '']
    k = rng.randrange(5)
    if k == 4:            # page footer in one or two lines
        sep = rng.choice([' · ', ' | ', '  •  ', ' - '])
        bits = [f'© {rng.choice([2023, 2024, 2025])} {co}', v.street, v.plzort()]
        if v.phone and rng.random() < 0.7:
            bits.append(f'Tel. {v.phone}')
            c.set(Telefon=v.phone)
        if v.email and rng.random() < 0.6:
            bits.append(v.email)
            c.set(Email=v.email)
        L.append(sep.join(bits))
        L.append('Impressum | Datenschutz | AGB | Kontakt')
        text = '\n'.join(L)
        return nb(text, rng, 0.2), c
    if v.land == 'A':
        heads = ['Impressum', 'Impressum\nInformationen gemäß § 5 Abs. 1 ECG und Offenlegung gemäß § 25 MedienG',
                 'Offenlegung gemäß § 25 MedienG', 'Kontakt & Anfahrt']
    else:
        heads = ['Impressum', 'Angaben gemäß § 5 TMG', 'Impressum\n\nAngaben gemäß § 5 TMG', 'Kontakt & Anfahrt',
                 'Anbieterkennzeichnung']
    L += [rng.choice(heads), '']
    if rng.random() < 0.15:
        L.append(rng.choice(['Medieninhaber und Herausgeber:', 'Anbieter:', 'Herausgeber:', 'Diensteanbieter']))
    L.append(co)
    if rng.random() < 0.1:
        d = rng.choice(DEPARTMENTS)
        L.append(d)
        c.set(FirmenBez2=d)
    L += [v.street, v.plzort()]
    if rng.random() < 0.3:
        L.append(v.country())
    L.append('')
    person = v.add_person(0.4)
    if rng.random() < 0.7:
        L.append(rng.choice(['Kontakt', 'Kontakt:', 'Kommunikation']))
    L += phone_label_lines(c, v, rng, fax=rng.random() < 0.7)
    if v.email and rng.random() < 0.85:
        L.append(rng.choice(['E-Mail: ', 'Mail: ', 'E-Mail ', 'eMail: ']) + v.email)
        c.set(Email=v.email)
    if v.web and rng.random() < 0.5:
        L.append(rng.choice(['Internet: ', 'Web: ', 'www: ']) + v.web if not v.web.startswith('www') or rng.random() < 0.5 else v.web)
        c.set(Internet=v.web)
    L.append('')
    if person:
        if has_legal_form(co):
            intro = rng.choice(['Vertreten durch:', 'Vertreten durch die Geschäftsführung:', 'Geschäftsführer:',
                                'Ansprechpartner:'])
        else:
            intro = rng.choice(['Vertreten durch:', 'Ansprechpartner:', 'Verantwortlich:'])
        mode = rng.choice(['noanrede', 'full', 'plain'])
        if rng.random() < 0.5:
            L += [intro, c.contact(mode)]
        else:
            L.append(f'{intro} {c.contact(mode)}')
        L.append('')
    if has_legal_form(co) and rng.random() < 0.75:
        L += register_lines(v, rng) + ['']
    if rng.random() < 0.35:
        L += ['Haftung für Inhalte', 'Die Inhalte unserer Seiten wurden mit größter Sorgfalt erstellt. Für die Richtigkeit, '
              'Vollständigkeit und Aktualität der Inhalte können wir jedoch keine Gewähr übernehmen.']
    if rng.random() < 0.2:
        L += ['', rng.choice(COOKIE)]
    text = '\n'.join(L).rstrip('\n')
    return crlf(nb(text, rng, 0.15), rng, 0.15), c


# ---------------------------------------------------------------- map place card
def lay_placecard(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    cat = rng.choice(category(co))
    rating = f'{rng.randint(30, 50) / 10:.1f}'.replace('.', ',')
    n = rng.randint(3, 2400)
    L = []
    if rng.random() < 0.2:
        L += ['Ergebnisse', '']
    L.append(co)
    r = rng.randrange(3)
    if r == 0:
        L.append(f'{rating} ★★★★☆ ({n})')
    elif r == 1:
        L += [rating, f'({n:,})'.replace(',', '.')]
    else:
        L.append(f'{rating}\u2009★ · {n} Rezensionen')
    L.append(rng.choice([cat, f'{cat} · {rng.choice(["Geöffnet", "Geschlossen", "Schließt bald"])}', f'{cat} in {v.city}']))
    if rng.random() < 0.6:
        L.append(rng.choice(['Route planen   Speichern   In der Nähe   Teilen', 'Route\nSpeichern\nIn der Nähe\nAn Smartphone senden\nTeilen',
                             'Route planen', 'Übersicht   Rezensionen   Info']))
    emo = rng.random() < 0.5
    cw = ''
    if rng.random() < 0.35:
        cw = ', ' + rng.choice(COUNTRY_WORDS[v.land][:3])
    L.append(('📍 ' if emo else '') + f'{v.street}, {v.plz} {v.city}{cw}')
    if rng.random() < 0.5:
        L.append(('🕒 ' if emo else '') + rng.choice(['Geöffnet · Schließt um 18:00', 'Geschlossen · Öffnet Mo. um 08:00',
                                                    'Öffnungszeiten ansehen', 'Rund um die Uhr geöffnet']))
    if v.web and rng.random() < 0.7:
        w = re.sub(r'^https?://', '', v.web).split('/')[0]
        L.append(('🌐 ' if emo else '') + w)
        c.set(Internet=w)
    if v.o['phone'] and rng.random() < 0.85:
        tel = fmt_phone(v.o['phone'], rng.choice(['nat', 'nat', 'natgroup', 'intl']))
        L.append(('📞 ' if emo else '') + tel)
        c.set(Telefon=tel)
    if rng.random() < 0.4:
        L.append(('🔗 ' if emo else '') + f'{rng.choice("23456789CFGHJMPQRVWX")}{rng.choice("23456789CFGHJMPQRVWX")}'
                 f'{rng.choice("23456789CFGHJMPQRVWX")}{rng.choice("23456789CFGHJMPQRVWX")}+{rng.choice("23456789")}'
                 f'{rng.choice("CFGHJMPQRVWX")} {v.city}')
    if rng.random() < 0.3:
        L += ['', 'Beliebte Zeiten', 'Montags ▾']
    return nb('\n'.join(L), rng, 0.2), c


# ---------------------------------------------------------------- directory listing
def lay_directory(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    L = []
    if rng.random() < 0.15:
        L.append('Anzeige')
    num = rng.random() < 0.5
    L.append((f'{rng.randint(1, 40)}. ' if num else '') + co)
    branch = rng.choice(category(co) + ['Sanitärinstallation', 'Heizungsbau', 'Steuerberatung'])
    if rng.random() < 0.8:
        L.append(branch if rng.random() < 0.6 else f'{branch}, {rng.choice(category(co))}')
    person = v.add_person(0.1)
    if person:
        L.append(c.contact(rng.choice(['full', 'noanrede', 'plain'])))
    r = rng.randrange(4)
    if r == 0:
        L += [v.street, v.plzort()]
    elif r == 1:
        L.append(f'{v.street}, {v.plzort()}')
    elif r == 2:
        L.append(f'{v.street} · {v.plz} {v.city}' + (f'-{rng.choice(["Mitte", "Nord", "Süd"])}' if False else ''))
    else:
        L.append(f'{v.plzort()}, {v.street}')
    if rng.random() < 0.5:
        L.append(f'{rng.randint(1, 30)},{rng.randint(0, 9)} km')
    if v.phone and rng.random() < 0.85:
        L.append(rng.choice(['☎ ', 'Tel. ', 'Telefon: ', '', '📞 ']) + v.phone)
        c.set(Telefon=v.phone)
    if v.fax and rng.random() < 0.3:
        L.append(f'Fax: {v.fax}')
        c.set(Fax=v.fax)
    if rng.random() < 0.5:
        L.append(rng.choice(['★★★★☆ 12 Bewertungen', '(3)', 'Noch keine Bewertungen', '4,7 von 5 (56)']))
    if v.email and rng.random() < 0.3:
        L.append(v.email)
        c.set(Email=v.email)
    if v.web and rng.random() < 0.3:
        L.append(v.web)
        c.set(Internet=v.web)
    L.append(rng.choice(['Route planen | Website | E-Mail senden', 'Anrufen   Website   Route', 'Details ›',
                         'Jetzt geöffnet', 'Geschlossen · Öffnet um 08:00', 'Merken   Teilen']))
    return crlf(nb('\n'.join(L), rng, 0.15), rng, 0.2), c


# ---------------------------------------------------------------- e-mail signature
def lay_signature(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    person = v.add_person(0.9)
    L = [rng.choice(['Mit freundlichen Grüßen', 'Beste Grüße', 'Viele Grüße', 'Freundliche Grüße', 'LG',
                     'Kind regards / Mit freundlichen Grüßen', 'Mit besten Grüßen aus ' + v.city]), '']
    if person:
        m = rng.random()
        if m < 0.2:
            L.append(rng.choice(['i. A. ', 'i.A. ', 'i. V. ']) + c.contact('plain'))
        elif m < 0.3:
            L.append(rng.choice(['i. A.', 'i.A.']))
            L.append(c.contact(rng.choice(['noanrede', 'plain'])))
        else:
            L.append(c.contact(rng.choice(['noanrede', 'noanrede', 'plain'])))
        if rng.random() < 0.7:
            L.append(person['role'])
        L.append('')
        if rng.random() < 0.45:
            v.mobile = fmt_phone(mobile(rng, v.land), v.pstyle)
    L.append(co)
    if rng.random() < 0.2:
        d = rng.choice(DEPARTMENTS)
        L.append(d)
        c.set(FirmenBez2=d)
    oneline = rng.random() < 0.4
    if oneline:
        L.append(f'{v.street} {rng.choice(["|", "·", "–", ","])} {v.plzort()}')
    else:
        L += [v.street, v.plzort()]
    if v.land != 'D' and rng.random() < 0.3:
        L.append(v.country())
    st = rng.choice(['TFM', 'TFM', 'Tel', 'emoji'])
    ph = []
    if v.phone:
        ph.append({'TFM': 'T ', 'Tel': rng.choice(['Tel.: ', 'Telefon: ', 'Fon ']), 'emoji': '☎ '}[st] + v.phone)
        c.set(Telefon=v.phone)
    if v.fax and rng.random() < 0.6:
        ph.append({'TFM': 'F ', 'Tel': 'Fax: ', 'emoji': '📠 '}[st] + v.fax)
        c.set(Fax=v.fax)
    if v.mobile:
        ph.append({'TFM': 'M ', 'Tel': rng.choice(['Mobil: ', 'Mob. ', 'Handy: ']), 'emoji': '📱 '}[st] + v.mobile)
        if not v.phone:
            c.set(Telefon=v.mobile)
    if ph:
        if rng.random() < 0.4:
            L.append(rng.choice([' | ', '  ', ' · ']).join(ph))
        else:
            L += ph
    em = v.person_email() if person and v.o['email'] and rng.random() < 0.6 else v.email
    if em:
        if rng.random() < 0.15 and em[0].islower():
            em = em[0].upper() + em[1:]
        L.append(rng.choice(['', 'E ', 'E-Mail: ', 'Mail: ', '✉ ']) + em)
        c.set(Email=em)
    if v.web and rng.random() < 0.7:
        L.append(v.web)
        c.set(Internet=v.web)
    if rng.random() < 0.5:
        L.append('')
        extra = []
        if has_legal_form(co):
            gf = make_person(rng, v.land)
            extra.append(f"Geschäftsführung: {gf['given']} {gf['surname']}")
            extra += register_lines(v, rng)[:2]
        if rng.random() < 0.5:
            extra.append(f'IBAN: {iban(v, rng)} · BIC: {bic(rng)}')
        L.append(rng.choice([' | ', '\n']).join(extra) if extra else '')
    if rng.random() < 0.3:
        L += ['', rng.choice(['Diese E-Mail enthält vertrauliche Informationen. Wenn Sie nicht der richtige Adressat sind, '
                              'informieren Sie bitte sofort den Absender und vernichten Sie diese E-Mail.',
                              '🌱 Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.',
                              'Besuchen Sie uns auf der Messe – Halle 4, Stand B12!'])]
    text = '\n'.join(L).rstrip('\n')
    return crlf(nb(text, rng, 0.1), rng, 0.35), c


# ---------------------------------------------------------------- invoice / delivery note / letter
def lay_invoice(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    L = []
    k = rng.randrange(5)
    if k == 0:
        L += [rng.choice(['Rechnungsadresse', 'Rechnungsadresse:', 'Rechnung an:'])]
    elif k == 1:
        L += [f'Lieferschein Nr. {rng.randint(2023, 2025)}-{rng.randint(100, 9999):04d}', '',
              rng.choice(['Lieferanschrift:', 'Lieferadresse', 'Empfänger:'])]
    elif k == 2:
        L += ['Bestellung #' + str(rng.randint(100000, 999999)), '', 'Rechnungsadresse\tLieferadresse'.split('\t')[0]]
    elif k == 3 and not has_legal_form(co):
        L.append(rng.choice(['An die', 'An das', 'An']))
    L.append(co)
    if rng.random() < 0.25:
        d = rng.choice(DEPARTMENTS)
        L.append(d)
        c.set(FirmenBez2=d)
    if v.add_person(0.5):
        L.append(c.contact(rng.choice(['zhd', 'zhd_line', 'herrn_line', 'zuhaenden', 'zuhaenden_line', 'attn',
                                       'attn_line', 'full', 'herrn'])))
    L.append(v.street)
    L.append(v.plzort())
    if v.land != 'D' and rng.random() < 0.6 or rng.random() < 0.1:
        L.append(v.country().upper())
    if v.phone and rng.random() < 0.2:
        L.append(f'Tel. {v.phone}')
        c.set(Telefon=v.phone)
    L.append('')
    meta = [f'Rechnungsnummer: RE-{rng.randint(2023, 2025)}-{rng.randint(1, 9999):05d}', f'Datum: {rand_date(rng)}',
            f'Kundennummer: {rng.randint(10000, 99999)}', f'Ihre Bestellung vom {rand_date(rng)}',
            f'Leistungszeitraum: {rng.choice(["Januar", "März", "Mai", "September"])} {rng.choice([2024, 2025])}']
    rng.shuffle(meta)
    L += meta[:rng.randint(1, 3)]
    if rng.random() < 0.5:
        L += ['', 'Pos.\tArtikel\tMenge\tEinzelpreis\tGesamt',
              f'1\t{rng.choice(["Druckerpapier A4, 500 Bl.", "Wartungspauschale", "Toner schwarz", "Beratung (Std.)"])}'
              f'\t{rng.randint(1, 20)}\t{rng.randint(5, 150)},00 €\t{rng.randint(50, 2000)},00 €']
    text = '\n'.join(L)
    return crlf(text, rng, 0.4), c


# ---------------------------------------------------------------- social profile
def lay_profile(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    p = v.add_person(1.0)
    L = [c.contact(rng.choice(['noanrede', 'noanrede', 'plain'])) + rng.choice(['', ' · 2.', ' · 3.', ' (Sie/Ihr)' if p['female'] else ' (Er/Ihm)', ' ✓'])]
    L.append(rng.choice([f"{p['role']} bei {co}", f"{p['role']} | {co}", f"{p['role']} – {co} | Mentor | Speaker"]))
    L.append(f'{v.city}, {COUNTRY_WORDS[v.land][0]}' + rng.choice([' · Kontaktinfo', '']))
    L.append(rng.choice(['500+ Kontakte', f'{rng.randint(20, 499)} Kontakte', f'{rng.randint(100, 3000)} Follower · 500+ Kontakte']))
    if rng.random() < 0.5:
        L.append(rng.choice(['Nachricht   Vernetzen   Mehr', 'Kontakt hinzufügen\nNachricht senden', '+ Folgen']))
    L.append('')
    k = rng.randrange(2)
    if k == 0:
        L += ['Kontaktinfo', '', 'Firma', co, 'Adresse', v.street, v.plzort()]
        c.addr()
        if v.phone and rng.random() < 0.8:
            L += ['Telefon', f'{v.phone} ({rng.choice(["Arbeit", "Geschäftlich", "Büro"])})']
            c.set(Telefon=v.phone)
        if rng.random() < 0.8:
            em = v.person_email() if v.o['email'] else v.email
            if em:
                L += ['E-Mail', em]
                c.set(Email=em)
        if v.web and rng.random() < 0.6:
            L += ['Website', f'{v.web} (Unternehmen)']
            c.set(Internet=v.web)
    else:
        L += ['Geschäftliche Kontaktdaten', f'Firma\t{co}', f'Straße\t{v.street}', f'Ort\t{v.plzort()}']
        c.addr()
        if v.phone and rng.random() < 0.8:
            L.append(f'Telefon\t{v.phone}')
            c.set(Telefon=v.phone)
        if v.fax and rng.random() < 0.5:
            L.append(f'Fax\t{v.fax}')
            c.set(Fax=v.fax)
        if rng.random() < 0.4:
            v.mobile = fmt_phone(mobile(rng, v.land), v.pstyle)
            L.append(f'Mobil\t{v.mobile}')
            if not c.f['Telefon']:
                c.set(Telefon=v.mobile)
        em = v.person_email() if v.o['email'] else v.email
        if em:
            L.append(f'E-Mail\t{em}')
            c.set(Email=em)
    if rng.random() < 0.4:
        L += ['', 'Info', rng.choice(['Leidenschaftlich für gute Prozesse und klare Kommunikation.',
                                      'Ich freue mich über Anfragen zu Kooperationen! 🚀',
                                      '20 Jahre Erfahrung im Mittelstand.'])]
    return '\n'.join(L), c


# ---------------------------------------------------------------- chat
def lay_chat(v, rng):
    c = Capture(v)
    co = v.company
    c.set(Firmenbez1=co)
    c.addr()
    who = rng.choice(['Jan', 'Anna', 'Micha', 'Kathi', 'Jan Becker', 'Sandra K.', 'Özlem', 'Tom'])
    hh, mm = rng.randint(7, 18), rng.randint(0, 58)
    style = rng.randrange(4)
    person = v.add_person(0.25)
    body = [co]
    if person:
        body.append(c.contact(rng.choice(['zhd', 'full', 'zhd2'])))
    emo_st = rng.random() < 0.15
    body.append(('📍 ' if emo_st else '') + v.street)
    after = ' ' + rng.choice(EMOJI_AFTER) if rng.random() < 0.5 else ''
    body.append(v.plzort() + after)
    if v.phone and rng.random() < 0.4:
        body.append(rng.choice(['Tel ', 'tel. ', '☎️ ', '']) + v.phone + (' ' + rng.choice(EMOJI_AFTER) if rng.random() < 0.3 else ''))
        c.set(Telefon=v.phone)
    intro = rng.choice(['hier die adresse für die lieferung:', 'kannst du das an die hier schicken?', 'Adresse für die Rechnung 👇',
                        'hab die Anschrift:', 'so, hier:'])
    if rng.random() < 0.25:
        oneline = ', '.join(body)
        body = [oneline]
    if style == 0:
        t = f'[{hh}:{mm:02d}] {who}: {intro}\n[{hh}:{mm + 1:02d}] {who}: ' + '\n'.join(body)
    elif style == 1:
        t = f'[{rand_date(rng)[:6]}{rand_date(rng)[8:]}, {hh}:{mm:02d}:{rng.randint(10, 59)}] {who}: {intro}\n' + '\n'.join(body)
    elif style == 2:
        t = f'{who}  {hh}:{mm:02d}\n{intro}\n' + '\n'.join(body)
    else:
        t = f'{who}, {hh}:{mm:02d}: {intro} ' + '\n'.join(body)
    if rng.random() < 0.5:
        t += '\n' + rng.choice([f'[{hh}:{mm + 2:02d}] Du: danke!', 'Gesehen ✓✓', f'Ich  {hh}:{mm + 3:02d}\nperfekt, danke 🙏',
                                '👍 1'])
    return t, c


# ================================================================ non-address texts
NEWS = [
    'Die Stadtwerke haben am Montag mitgeteilt, dass die Sanierung der Wasserleitungen in der Innenstadt bis Ende {m} '
    'dauern wird. Betroffen sind vor allem Anwohner rund um den Marktplatz. Eine Sprecherin sagte, man bitte um Verständnis.',
    'Nach Angaben des Unternehmens wurden im vergangenen Geschäftsjahr rund {n} neue Stellen geschaffen. Der Umsatz stieg '
    'um 4,3 Prozent auf 1,2 Milliarden Euro. Für {y} rechnet der Vorstand mit einer ähnlichen Entwicklung.',
    '{city}. Der Gemeinderat hat in seiner Sitzung am Dienstag den Haushalt für {y} beschlossen. Die Investitionen in '
    'Schulen und Kindergärten steigen deutlich, die Grundsteuer bleibt unverändert.',
    'Wegen Bauarbeiten ist die Bundesstraße zwischen {city} und dem Nachbarort ab {d} voll gesperrt. Eine Umleitung ist '
    'ausgeschildert. Der Busverkehr wird über die Landstraße geführt.',
]


def nonaddr_misc(rng, orgs, i):
    city = rng.choice(orgs)['city']
    k = i % 10
    if k == 0:
        return rng.choice(NEWS).format(m=rng.choice(['Mai', 'Oktober']), n=rng.randint(40, 900), y=rng.choice([2025, 2026]),
                                       city=city, d=rand_date(rng))
    if k == 1:
        days = ['Montag', 'Dienstag', 'Mittwoch', 'Donnerstag', 'Freitag', 'Samstag', 'Sonntag']
        return 'Öffnungszeiten\n' + '\n'.join(
            f'{d}\t{"geschlossen" if d == "Sonntag" else f"{rng.randint(7, 9):02d}:00–{rng.randint(16, 19)}:00"}' for d in days)
    if k == 2:
        return rng.choice([
            "SELECT firma, strasse, plz, ort\nFROM kunden\nWHERE plz LIKE '80%'\nORDER BY ort;",
            "const address = {\n  street: '',\n  zip: '',\n  city: '',\n  country: 'DE'\n};\nexport default address;",
            'def format_plz(plz: str) -> str:\n    return plz.zfill(5)\n\nprint(format_plz("1010"))',
            '<div class="contact">\n  <span class="label">Telefon</span>\n  <a href="tel:{{ phone }}">{{ phone }}</a>\n</div>',
            'git commit -m "Adresse im Footer korrigiert (PLZ 5-stellig)"\n[main 4f2a9c1] Adresse im Footer korrigiert\n 1 file changed'])
    if k == 3:
        return rng.choice([f'[09:12] Jan: bin gleich da 😅\n[09:13] Anna: ok, wir sind in Raum 2.14\n[09:13] Jan: 👍',
                           'Micha  10:02\nHat jemand die Folien von gestern?\nSandra  10:05\nliegen im Teams-Ordner unter Projekte/2024',
                           '[18.03.24, 17:45:02] Kathi: Treffen wir uns um 8 am Bahnhof?\n[18.03.24, 17:46:10] Tom: passt 🙂'])
    if k == 4:
        return rng.choice(['Einkaufsliste\n- Milch\n- 6 Eier\n- Brot\n- Geschenk für Oma (Do!)',
                           'Notiz: Zahnarzt Do 14:30, Auto zum TÜV am 12., Kita-Beitrag überweisen',
                           'To do:\n☐ Steuererklärung\n☐ Reifen wechseln\n☑ Urlaub einreichen'])
    if k == 5:
        return (f'Ihre Sendung 00340434{rng.randint(100000000, 999999999)} wurde am {rand_date(rng)} um 11:42 Uhr zugestellt.\n'
                f'Zustellbasis: {rng.choice(orgs)["plz"]} {city}\nEmpfang bestätigt: Nachbar')
    if k == 6:
        return (f'Einladung: Projektrunde Q{rng.randint(1, 4)}\nWann: {rand_date(rng)} 10:00–11:00\nWo: Microsoft Teams-Besprechung\n'
                'Besprechungs-ID: 371 842 119 05\nKennung: x7Yb2Q')
    if k == 7:
        return ('Zwischensumme\t1.245,00 €\nRabatt 5 %\t-62,25 €\nNetto\t1.182,75 €\nMwSt. 19 %\t224,72 €\nGesamt\t1.407,47 €\n'
                'Zahlbar innerhalb von 14 Tagen ohne Abzug.')
    if k == 8:
        return rng.choice(['Wir suchen ab sofort eine/n Sachbearbeiter/in (m/w/d) in Vollzeit. Ihre Aufgaben: Auftragsannahme, '
                           'Terminplanung, Kundenkontakt. Bewerbungen bitte über unser Karriereportal.',
                           f'Wetter für {city}: heute wechselnd bewölkt, 14 bis 17 Grad, am Abend Schauer. Morgen freundlicher.'])
    return rng.choice(['Kontaktformular\nName\nE-Mail\nNachricht\nAbsenden',
                       'Kontakt\nSie haben Fragen? Schreiben Sie uns – wir melden uns innerhalb von 24 Stunden.\nZum Kontaktformular →'])


FOREIGN = [
    ('Maison Lefèvre SARL', '12 Rue du Faubourg Saint-Honoré', '75008 Paris', 'France', '+33 1 42 65 11 20'),
    ('Studio Bianchi S.r.l.', 'Via Manzoni 14', '20121 Milano', 'Italia', '+39 02 7600 1234'),
    ('Van Dijk Consultancy B.V.', 'Herengracht 420', '1017 BZ Amsterdam', 'Nederland', '+31 20 624 1188'),
    ('Hargreaves & Co Ltd', '10 Whitehall Place', 'London SW1A 2BD', 'United Kingdom', '+44 20 7946 0321'),
    ('Nordlys ApS', 'Store Kongensgade 40', '1264 København K', 'Danmark', '+45 33 12 44 90'),
    ('Brouwerij De Klok BVBA', 'Rue Neuve 120', '1000 Bruxelles', 'Belgique', '+32 2 219 55 10'),
    ('Duna Informatika Kft.', 'Váci utca 19', '1052 Budapest', 'Magyarország', '+36 1 266 4410'),
    ('Kowalczyk Sp. z o.o.', 'ul. Marszałkowska 84', '00-514 Warszawa', 'Polska', '+48 22 628 4410'),
    ('Vltava Design s.r.o.', 'Národní 25', '110 00 Praha 1', 'Česká republika', '+420 224 213 550'),
    ('Brightline Analytics Inc.', '350 Fifth Avenue, Suite 4210', 'New York, NY 10118', 'USA', '+1 212 555 0147'),
    ('Ljubljana Tech d.o.o.', 'Slovenska cesta 54', '1000 Ljubljana', 'Slovenija', '+386 1 430 22 10'),
    ('Fjord Maritime AS', 'Bryggen 7', '5003 Bergen', 'Norge', '+47 55 30 12 40'),
]


def nonaddr_multi(rng, orgs, i):
    if i % 2 == 0:
        f = FOREIGN[(i // 2) % len(FOREIGN)]
        k = rng.randrange(3)
        if k == 0:
            return f'{f[0]}\n{f[1]}\n{f[2]}\n{f[3]}\nTel. {f[4]}'
        if k == 1:
            return f'Lieferadresse: {f[0]}, {f[1]}, {f[2]}, {f[3]}'
        return f'{f[0]}\t{f[1]}\t{f[2]}\t{f[3]}\t{f[4]}'
    picks = rng.sample(orgs, rng.randint(2, 4))
    k = rng.randrange(3)
    if k == 0:
        return 'Teilnehmende Betriebe:\n\n' + '\n\n'.join(
            f'{n + 1}. {o["company"]}\n{o["street"]}\n{o["plz"]} {o["city"]}' for n, o in enumerate(picks))
    if k == 1:
        return '\n'.join(f'{o["company"]}\t{o["street"]}\t{o["plz"]}\t{o["city"]}' for o in picks)
    return 'Standorte: ' + '; '.join(f'{o["company"]}, {o["street"]}, {o["plz"]} {o["city"]}' for o in picks) + '.'


# ================================================================ driver and self-check
LAYOUTS = [('searchhit', lay_searchhit), ('mailprose', lay_mailprose), ('tsvrow', lay_tsvrow),
           ('csvsemi', lay_csvsemi), ('vcard', lay_vcard), ('mailcard', lay_mailcard), ('webform', lay_webform),
           ('imprint', lay_imprint), ('placecard', lay_placecard), ('directory', lay_directory),
           ('signature', lay_signature), ('invoice', lay_invoice), ('profile', lay_profile), ('chat', lay_chat)]

WS = re.compile(r'[\s\u00a0\u2009\u202f]+')


def squash(s):
    return WS.sub('', s)


def check(rec, skip, plain):
    f = rec['fields']
    assert list(f) == KEYS
    if not rec['address']:
        assert all(x == '' for x in f.values())
        return
    assert f['Firmenbez1'] and f['plz'] and f['Ort'] and f['Land'] in ('D', 'A', 'CH', 'FL'), rec
    t = squash(plain)
    for k, val in f.items():
        if not val or k == 'Land' or k in skip:
            continue
        if k == 'Email':
            ok = squash(val).lower() in t.lower()
        else:
            ok = squash(val) in t
        assert ok, (rec['id'], rec['layout'], k, val, rec['text'])


def build(seed=SEED):
    rng = random.Random(seed)
    orgs, swiss = load()
    pool = orgs[:]
    rng.shuffle(pool)
    pos = 0
    recs = []
    nid = 1
    for name, fn in LAYOUTS:
        n = rng.randint(50, 60)
        for _ in range(n):
            if rng.random() < 0.07:
                o = rng.choice(swiss)
            else:
                o = pool[pos % len(pool)]
                pos += 1
            v = V(o, rng)
            text, cap = fn(v, rng)
            rec = {'id': nid, 'layout': name, 'address': True, 'text': text, 'fields': cap.f}
            check(rec, cap.skip, vcard_plain(text) if getattr(cap, 'vcard', False) else text)
            recs.append(rec)
            nid += 1
    for name, fn, n in [('noaddr_misc', nonaddr_misc, 30), ('noaddr_multi', nonaddr_multi, 30)]:
        for i in range(n):
            rec = {'id': nid, 'layout': name, 'address': False, 'text': fn(rng, orgs, i),
                   'fields': {k: '' for k in KEYS}}
            check(rec, set(), rec['text'])
            recs.append(rec)
            nid += 1
    return ''.join(json.dumps(r, ensure_ascii=False) + '\n' for r in recs)


def main():
    out = build()
    again = build()
    assert out == again, 'generator is not deterministic'
    with open(OUT, 'w', encoding='utf-8', newline='') as fh:
        fh.write(out)
    # re-read: parses, ids unique and in order
    ids, counts = [], {}
    with open(OUT, encoding='utf-8') as fh:
        for line in fh:
            r = json.loads(line)
            assert list(r) == ['id', 'layout', 'address', 'text', 'fields']
            ids.append(r['id'])
            counts[r['layout']] = counts.get(r['layout'], 0) + 1
    assert ids == list(range(1, len(ids) + 1))
    for k, n in counts.items():
        print(f'{k:14s} {n}')
    print(f'total          {len(ids)}')


if __name__ == '__main__':
    sys.exit(main())
