#!/usr/bin/python3
"""Author K corpus generator: web-page captures of organisation addresses.

Usage: /usr/bin/python3 generate.py            -> writes corpus.jsonl (atomically)
       /usr/bin/python3 generate.py --check    -> also verifies determinism
Standard library only. Seed 11000. Uses rows i % 3 == 0 of organisations.jsonl.
"""
import json, os, random, re, sys, hashlib

SEED = 11000
K = 0
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = '/work/shared/data/organisations.jsonl'
OUT = os.path.join(HERE, 'corpus.jsonl')
PER_LAYOUT = 55
NBSP = '\u00a0'

KEYS = ['Firmenbez1', 'FirmenBez2', 'FirmenBez3', 'Anrede_AP1', 'Titel_AP1', 'Ansprechpartner1',
        'Strasse', 'plz', 'Ort', 'Land', 'Telefon', 'Fax', 'Email', 'Internet']

MALE = ['Thomas', 'Michael', 'Andreas', 'Stefan', 'Markus', 'Christian', 'Peter', 'Klaus', 'Jürgen', 'Wolfgang',
        'Martin', 'Florian', 'Tobias', 'Lukas', 'Johannes', 'Franz', 'Josef', 'Georg', 'Bernd', 'Uwe', 'Matthias',
        'Alexander', 'Sebastian', 'Dominik', 'Harald', 'Reinhard', 'Gerhard', 'Jan', 'Felix', 'Maximilian']
FEMALE = ['Sabine', 'Petra', 'Andrea', 'Claudia', 'Monika', 'Susanne', 'Katharina', 'Julia', 'Anna', 'Maria',
          'Birgit', 'Elisabeth', 'Christine', 'Stefanie', 'Nicole', 'Lena', 'Sarah', 'Johanna', 'Barbara',
          'Ingrid', 'Renate', 'Heike', 'Verena', 'Theresa', 'Martina', 'Silvia', 'Ulrike', 'Karin', 'Lisa', 'Eva']
SURN = ['Müller', 'Schmidt', 'Schneider', 'Fischer', 'Weber', 'Meyer', 'Wagner', 'Becker', 'Schulz', 'Hoffmann',
        'Koch', 'Bauer', 'Richter', 'Klein', 'Wolf', 'Schröder', 'Neumann', 'Schwarz', 'Zimmermann', 'Braun',
        'Hofer', 'Gruber', 'Huber', 'Pichler', 'Moser', 'Steiner', 'Mayr', 'Leitner', 'Berger', 'Fuchs',
        'Eder', 'Lehner', 'Haas', 'Wimmer', 'Brunner', 'Schwaiger', 'Kowalski', 'Yılmaz', 'Hartmann', 'Krüger',
        'Lange', 'Vogel', 'Friedrich', 'Keller', 'Günther', 'Frank', 'Lorenz', 'Ludwig', 'Seidl', 'Aigner']
TITLES_DE = ['Dr.', 'Prof. Dr.', 'Dipl.-Ing.', 'Dipl.-Kfm.', 'Dr.-Ing.', 'Dr. med.', 'Dipl.-Betriebsw.']
TITLES_DE_F = ['Dipl.-Kffr.']
TITLES_AT = ['Mag.', 'DI', 'Ing.', 'Dr.', 'Prof. Mag.', 'MMag.', 'Dipl.-Ing.']
TITLES_AT_F = ['Mag.a']

# A few composed Swiss / Liechtenstein entries (invented firms, real postcodes/towns)
EXTRA = [
    ('CH', 'Alpenblick Treuhand AG', 'Bahnhofstrasse 41', '8001', 'Zürich', '+41 44 2113480', '+41 44 2113481', 'info@alpenblick-treuhand.ch', 'www.alpenblick-treuhand.ch'),
    ('CH', 'Aareholz Schreinerei GmbH', 'Könizstrasse 74', '3008', 'Bern', '+41 31 3824410', '', 'werkstatt@aareholz.ch', 'aareholz.ch'),
    ('CH', 'Verein Bärengraben Freunde', 'Postfach 512', '3000', 'Bern 9', '+41 31 3117720', '', 'kontakt@baerengraben-freunde.ch', ''),
    ('CH', 'Wabern Messtechnik AG', 'Seftigenstrasse 240', '3084', 'Wabern', '+41 31 9615500', '+41 31 9615501', 'sales@wabern-mess.ch', 'www.wabern-mess.ch'),
    ('CH', 'Rheinhafen Logistik AG', 'Hafenstrasse 12', '4057', 'Basel', '+41 61 6391200', '', 'dispo@rheinhafen-logistik.ch', 'www.rheinhafen-logistik.ch'),
    ('CH', 'Seeufer Immobilien GmbH', 'Haldenstraße 9', '6006', 'Luzern', '+41 41 4107760', '', 'info@seeufer-immo.ch', ''),
    ('CH', 'Genossenschaft Wohnen am Limmat', 'Limmatquai 88', '8001', 'Zürich', '+41 44 2520930', '+41 44 2520939', 'verwaltung@wohnen-limmat.ch', 'www.wohnen-limmat.ch'),
    ('CH', 'Bundesnahe Prüfstelle Bern-Wabern', 'Eichenweg 3', '3003', 'Bern-Wabern', '+41 58 4623100', '', 'pruefstelle@pruef-wabern.ch', ''),
    ('FL', 'Rheintal Vermögensverwaltung AG', 'Städtle 17', '9490', 'Vaduz', '+423 2375040', '+423 2375041', 'office@rheintal-vv.li', 'www.rheintal-vv.li'),
    ('FL', 'Malbun Bergsport Anstalt', 'Landstrasse 105', '9494', 'Schaan', '+423 2326610', '', 'info@malbun-bergsport.li', 'malbun-bergsport.li'),
    ('FL', 'Eschner Holzbau AG', 'Essanestrasse 61', '9492', 'Eschen', '+423 3730880', '', 'holzbau@eschner.li', ''),
    ('CH', 'Sankt Galler Stickerei Kollektiv', 'Multergasse 6', '9000', 'St. Gallen', '+41 71 2224050', '', 'hallo@stickerei-kollektiv.ch', 'www.stickerei-kollektiv.ch'),
]

R = random.Random(SEED)


def load():
    rows = []
    with open(DATA, encoding='utf-8') as f:
        for i, line in enumerate(f):
            if i % 3 == K:
                d = json.loads(line)
                rows.append({'land': 'D' if d['country'] == 'DE' else 'A', 'company': d['company'].strip(),
                             'street': d['street'].strip(), 'plz': d['postcode'].strip(), 'city': d['city'].strip(),
                             'phone': d['phone'].strip(), 'fax': d['fax'].strip(), 'email': d['email'].strip(),
                             'web': d['web'].strip()})
    for e in EXTRA:
        rows.append(dict(zip(['land', 'company', 'street', 'plz', 'city', 'phone', 'fax', 'email', 'web'], e)))
    return rows


# ---------------------------------------------------------------- value renderers

def ch(*opts):
    return R.choice(opts)


def fmt_phone(num, land):
    """Render an international number in one of the ways people write it."""
    if not num:
        return ''
    m = re.match(r'\+(\d+)\s+(\d+)\s+(\d+)$', num)
    if not m:
        return num
    cc, area, rest = m.groups()

    def grp(s):
        k = R.random()
        if k < 0.5 or len(s) < 5:
            return s
        if k < 0.75:
            return ' '.join(s[i:i + 2] for i in range(0, len(s), 2))
        cut = R.randint(2, len(s) - 2)
        return s[:cut] + '-' + s[cut:]
    rr = grp(rest)
    if cc in ('423',):
        return ch('+423 ' + rr, '00423 ' + rr, '+423 ' + rest)
    k = R.random()
    if k < 0.22:
        return '+%s %s %s' % (cc, area, rr)
    if k < 0.32:
        return '+%s (0)%s %s' % (cc, area, rr)
    if k < 0.40:
        return '+%s (0) %s %s' % (cc, area, rr)
    if k < 0.46:
        return '00%s %s %s' % (cc, area, rr)
    if k < 0.52:
        return '+%s-%s-%s' % (cc, area, rest)
    if k < 0.68:
        return '0%s %s' % (area, rr)
    if k < 0.82:
        return '0%s/%s' % (area, rr)
    if k < 0.90:
        return '(0%s) %s' % (area, rr)
    if k < 0.95:
        return '0%s - %s' % (area, rr)
    return '+%s %s %s' % (cc, area, rest)


def fmt_web(w):
    if not w:
        return ''
    host = re.sub(r'^https?://', '', w).rstrip('/')
    k = R.random()
    if k < 0.35:
        return host if host.startswith('www.') else 'www.' + host
    if k < 0.55:
        return w.rstrip('/')
    if k < 0.7:
        return 'https://' + host + '/'
    return host


def fmt_mail(e):
    if not e:
        return ''
    if R.random() < 0.12:
        return e[0].upper() + e[1:]
    return e


def plz_prefix(land, plz):
    if R.random() < 0.8:
        return plz
    if land == 'D':
        return ch('D-', 'D - ', 'DE-', 'D-', 'D ') + plz
    if land == 'A':
        return ch('A-', 'A - ', 'AT-', 'A-') + plz
    if land == 'CH':
        return ch('CH-', 'CH - ') + plz
    return ch('FL-', 'FL - ') + plz


def at_door(street, land):
    """Sometimes give an Austrian address a door/stair suffix (as many Viennese addresses print)."""
    if land != 'A' or '/' in street or R.random() > 0.3 or not re.search(r'\d$', street):
        return street
    return street + ch('/2/15', '/V', '/Top 3', '/3/Top 3.06.B', '/1/4', '/Stiege 2/7', '/2')


def person():
    female = R.random() < 0.5
    given = R.choice(FEMALE if female else MALE)
    sur = R.choice(SURN)
    return {'anrede': 'Frau' if female else 'Herr', 'given': given, 'sur': sur, 'female': female}


def with_title(p, land):
    if R.random() < 0.4:
        lst = TITLES_AT if land == 'A' else TITLES_DE
        if p['female']:
            lst = lst + (TITLES_AT_F if land == 'A' else TITLES_DE_F)
        p['titel'] = R.choice(lst)
    else:
        p['titel'] = ''
    return p


def pname(p, salut=True, herrn=False):
    bits = []
    if salut:
        bits.append('Herrn' if (herrn and not p['female']) else p['anrede'])
    if p['titel']:
        bits.append(p['titel'])
    bits += [p['given'], p['sur']]
    return ' '.join(bits)


ROLES_F = ['Geschäftsführerin', 'Leiterin Vertrieb', 'Sekretariat', 'Office Managerin', 'Schulleiterin', 'Pfarrsekretärin',
           'Kundenberatung', 'Assistenz der Geschäftsleitung', 'Leiterin der Geschäftsstelle', 'Pressesprecherin']
ROLES_M = ['Geschäftsführer', 'Leiter Vertrieb', 'Sekretariat', 'Prokurist', 'Schulleiter', 'Pfarrer',
           'Kundenberatung', 'Einkauf', 'Leiter der Geschäftsstelle', 'Pressesprecher']


def role(p):
    return R.choice(ROLES_F if p['female'] else ROLES_M)


def hours():
    return R.choice([
        'Mo–Fr 8:00–17:00 Uhr',
        'Mo.-Do. 08:00 - 16:30 Uhr, Fr. 08:00 - 13:00 Uhr',
        'Montag bis Freitag\t9 – 18 Uhr\nSamstag\t10 – 14 Uhr',
        'Mo, Mi, Fr: 9.00–12.00 Uhr\nDi, Do: 14.00–17.00 Uhr',
        'Bürozeiten: Di und Do 9 bis 12 Uhr',
        'Parteienverkehr: Mo–Fr 7:30–12:00',
        'Mo\t08:00–16:00\nDi\t08:00–16:00\nMi\t08:00–16:00\nDo\t08:00–18:00\nFr\t08:00–12:00\nSa\tgeschlossen\nSo\tgeschlossen',
    ])


class Rec:
    def __init__(self, o):
        self.o = o
        self.f = {k: '' for k in KEYS}
        self.f['Land'] = o['land']
        self.joined = set()  # fields whose truth is composed, not a literal substring

    def setc(self, p):
        self.f['Anrede_AP1'] = p['anrede']
        self.f['Titel_AP1'] = p['titel']
        self.f['Ansprechpartner1'] = p['given'] + ' ' + p['sur']


def base(o, door=True, need_phone=None):
    """Prepare a record and rendered values for an organisation."""
    r = Rec(o)
    v = {}
    v['company'] = o['company']
    v['street'] = at_door(o['street'], o['land']) if door else o['street']
    v['plz'] = o['plz']
    v['pplz'] = plz_prefix(o['land'], o['plz'])
    v['city'] = o['city']
    v['phone'] = fmt_phone(o['phone'], o['land'])
    v['fax'] = fmt_phone(o['fax'], o['land']) if R.random() < 0.8 else ''
    v['email'] = fmt_mail(o['email']) if R.random() < 0.9 else ''
    v['web'] = fmt_web(o['web']) if R.random() < 0.85 else ''
    r.f.update({'Firmenbez1': v['company'], 'Strasse': v['street'], 'plz': v['plz'], 'Ort': v['city'],
                'Telefon': v['phone'], 'Fax': v['fax'], 'Email': v['email'], 'Internet': v['web']})
    return r, v


def drop(r, v, key, field):
    v[key] = ''
    r.f[field] = ''


def nl(text, crlf_p=0.25):
    """Line ending choice plus occasional trailing blanks, as browsers copy them."""
    lines = text.split('\n')
    if R.random() < 0.2:
        lines = [l + (' ' if R.random() < 0.3 else '') for l in lines]
    sep = '\r\n' if R.random() < crlf_p else '\n'
    out = sep.join(lines)
    if R.random() < 0.3:
        out = out + sep
    if R.random() < 0.1:
        out = sep + out
    return out


def tel_label():
    return ch('Telefon: ', 'Tel.: ', 'Tel.:' + NBSP, 'Telefon:' + NBSP, 'Tel. ', 'Telefon ', 'T: ', 'T ', 'Fon: ', 'Phone: ', 'Tel ', '📞 ', 'Telefon\t')


def fax_label():
    return ch('Fax: ', 'Telefax: ', 'Fax ', 'F: ', 'F ', 'Fax.: ', 'Telefax ', 'Fax\t')


def mail_label():
    return ch('E-Mail: ', 'E-Mail ', 'Mail: ', 'E-mail: ', 'Email: ', '✉ ', 'E-Mail\t', '')


def web_label():
    return ch('Web: ', 'Internet: ', 'www: ', 'Homepage: ', 'Website: ', '')


def contact_lines(v, style=None):
    """Phone/fax/mail/web lines; label on same line, after tab or on the line above."""
    out = []
    above = R.random() < 0.2
    for key, lab in (('phone', tel_label), ('fax', fax_label), ('email', mail_label), ('web', web_label)):
        if not v[key]:
            continue
        l = lab()
        if above and l.strip() and key in ('phone', 'fax'):
            out.append(l.strip().rstrip(':') if R.random() < 0.5 else l.strip())
            out.append(v[key])
        else:
            out.append(l + v[key])
    return out


def cityline(v):
    return v['pplz'] + (NBSP if R.random() < 0.08 else ' ') + v['city']


# ---------------------------------------------------------------- layouts

def L_contactpage(o):
    """Contact page of a firm / institution: heading, address block, map, directions, form, footer."""
    r, v = base(o)
    lines = []
    lines += R.choice([['Kontakt'], ['Kontakt & Anfahrt'], ['So finden Sie uns'], ['Kontakt', '', 'Wir freuen uns auf Ihre Nachricht!'],
                       ['Startseite > Kontakt'], ['Home / Service / Kontakt', '', 'Kontakt'], []])
    lines.append('')
    if R.random() < 0.5:
        lines.append(ch('Anschrift', 'Adresse', 'Postanschrift', 'Unsere Adresse', 'Hauptsitz'))
    lines.append(v['company'])
    if R.random() < 0.12:
        dept = ch('Kundenservice', 'Abteilung Vertrieb', 'Zentrale Verwaltung', 'Sekretariat')
        lines.append(dept)
        r.f['FirmenBez2'] = dept
    if R.random() < 0.4:
        p = with_title(person(), o['land'])
        pre = ch('z. Hd. ', 'zu Händen ', 'Ansprechpartner: ', '', 'z. Hd.\n', 'Attn.\n', 'zu Händen\n')
        lines.append(pre + pname(p, herrn=pre not in ('Ansprechpartner: ',)))
        r.setc(p)
    lines.append(v['street'])
    lines.append(cityline(v))
    if o['land'] != 'D' and R.random() < 0.5:
        lines.append({'A': 'Österreich', 'CH': 'Schweiz', 'FL': 'Liechtenstein'}[o['land']])
    lines.append('')
    lines += contact_lines(v)
    if R.random() < 0.5:
        lines += ['', ch('Öffnungszeiten', 'Geschäftszeiten', 'Erreichbarkeit'), hours()]
    if R.random() < 0.5:
        lines += ['', 'Anfahrt', ch('Mit dem Auto: Abfahrt {c}-Mitte, dann der Beschilderung folgen. Parkplätze im Hof.',
                                    'Mit öffentlichen Verkehrsmitteln: Bus 12 bis Haltestelle Rathaus, dann 3 Minuten zu Fuß.',
                                    'Vom Hauptbahnhof {c} ca. 10 Minuten zu Fuß.').format(c=v['city'])]
    if R.random() < 0.4:
        lines += ['', ch('Karte laden', 'Route planen', 'Größere Karte anzeigen'),
                  ch('Mit dem Laden der Karte akzeptieren Sie die Datenschutzerklärung des Kartenanbieters.', 'Kartendaten © OpenStreetMap-Mitwirkende', '')]
    if R.random() < 0.4:
        lines += ['', 'Kontaktformular', 'Name*', '', 'E-Mail*', '', 'Nachricht*', '', 'Absenden']
    if R.random() < 0.3:
        lines += ['', ch('Impressum   Datenschutz   Barrierefreiheit', 'Impressum | Datenschutz | AGB', 'Impressum · Datenschutz · Cookie-Einstellungen')]
    return r, nl('\n'.join(lines))


def L_teampage(o):
    """'Über uns' / 'Team' page: prose, address in a sentence or block, several people with roles."""
    r, v = base(o)
    people = [with_title(person(), o['land']) for _ in range(R.randint(2, 4))]
    intro = ch('Über uns', 'Unser Team', 'Wer wir sind', 'Das Team')
    lines = [intro, '']
    lines.append(ch('Seit vielen Jahren stehen wir unseren Kunden mit Rat und Tat zur Seite.',
                    'Unser Team besteht aus engagierten Fachleuten, die gerne für Sie da sind.',
                    'Wir sind für Sie da – persönlich, telefonisch und per E-Mail.'))
    first_contact = R.random() < 0.6
    lines.append('')
    if first_contact:
        for i, p in enumerate(people):
            blk = [pname(p, salut=R.random() < 0.5), role(p)]
            if R.random() < 0.5:
                blk.append('Durchwahl -%d' % R.randint(10, 99))
            lines += blk + ['']
        r.setc(people[0])
        if not r.f['Anrede_AP1']:
            pass
    if R.random() < 0.5:
        s = ch('Sie finden uns unter der Adresse %s, %s %s.', 'Unser Büro liegt zentral: %s in %s %s.', 'Besuchen Sie uns: %s, %s %s!') % (v['street'], v['plz'], v['city'])
        r.f['Firmenbez1'] = v['company']
        lines.append('Die %s ist Ihr Ansprechpartner vor Ort. %s' % (v['company'], s) if R.random() < 0.3 else
                     v['company'] + ' – ' + s)
        if v['phone']:
            lines.append('Rufen Sie uns an unter %s%s' % (v['phone'], ch('.', '!', ' oder schreiben Sie uns.')))
        rest = [x for x in (v['email'],) if x]
        if rest:
            lines.append(ch('E-Mail: ', 'Mail an ') + rest[0])
        drop(r, v, 'fax', 'Fax')
        if v['web'] and R.random() < 0.5:
            lines.append(v['web'])
        else:
            drop(r, v, 'web', 'Internet')
    else:
        lines += [v['company'], v['street'], cityline(v)] + contact_lines(v)
    # anrede: people shown without salutation still get gender-less truth? keep the salutation only if printed
    if first_contact:
        txt0 = '\n'.join(lines)
        p = people[0]
        if (p['anrede'] + ' ' + (p['titel'] + ' ' if p['titel'] else '') + p['given']) not in txt0:
            r.f['Anrede_AP1'] = ''
    return r, nl('\n'.join(lines))


def stars():
    n = R.choice(['4,5', '4,8', '3,9', '5,0', '4,2', '4,0'])
    return ch('★★★★☆ %s (%d Bewertungen)' % (n, R.randint(2, 300)), '%s ★ · %d Rezensionen' % (n, R.randint(2, 300)),
              '%s von 5 Sternen' % n, '(%d)' % R.randint(2, 90), 'Noch keine Bewertungen')


def branch(o):
    c = o['company'].lower()
    if 'schule' in c:
        return 'Schulen'
    if 'kirche' in c or 'pfarr' in c:
        return 'Kirchen und religiöse Gemeinschaften'
    if 'bank' in c or 'sparkasse' in c:
        return 'Banken und Sparkassen'
    if 'partei' in c:
        return 'Parteien und Verbände'
    if 'ministerium' in c or 'amt' in c or 'behörde' in c or 'magistrat' in c:
        return 'Behörden'
    if 'versicherung' in c:
        return 'Versicherungen'
    return ch('Dienstleistungen', 'Unternehmen', 'Sonstige', 'Verwaltung')


def L_dirlist(o):
    """One hit from a business/authority directory result list, with noise around it."""
    r, v = base(o, door=False)
    drop(r, v, 'fax', 'Fax')
    lines = []
    if R.random() < 0.5:
        lines.append('%d.' % R.randint(1, 30) if R.random() < 0.5 else '')
    lines.append(v['company'])
    if R.random() < 0.7:
        lines.append(branch(o))
    if R.random() < 0.5:
        lines.append(stars())
    sep = ch(', ', ' · ', '\n', ', ')
    addr = v['street'] + sep + cityline(v)
    if R.random() < 0.4:
        addr += ch(' (%s)' % ch('Innenstadt', 'Zentrum', 'Nord'), '')
    lines.append(addr)
    if R.random() < 0.5:
        lines.append('%s km' % ch('0,8', '1,2', '3,4', '12,5', '25'))
    if v['phone']:
        lines.append(ch('', 'Tel. ', '📞 ', 'Anrufen ') + v['phone'])
    if R.random() < 0.4:
        lines.append(ch('Jetzt geöffnet', 'Geschlossen · Öffnet Mo 08:00', 'Geöffnet bis 17:00 Uhr', 'Öffnungszeiten anzeigen'))
    if v['email'] and R.random() < 0.5:
        lines.append(v['email'])
    else:
        drop(r, v, 'email', 'Email')
    if v['web'] and R.random() < 0.4:
        lines.append(v['web'])
    else:
        drop(r, v, 'web', 'Internet')
    lines.append(ch('Website besuchen   Route   Anrufen', 'Karte | Route | Website', 'Mehr Details »', 'Zum Eintrag', 'Merken  Teilen'))
    txt = '\n'.join(lines)
    if R.random() < 0.4:
        txt = txt.replace('\n', ch('\n\n', '\n \n'), R.randint(1, 3))
    return r, nl(txt)


def L_dirdetail(o):
    """Detail page of a directory entry: heading, category, address, hours, reviews, buttons."""
    r, v = base(o)
    lines = [v['company']]
    if R.random() < 0.6:
        lines.append(branch(o) + ch(' in ' + v['city'], ''))
    if R.random() < 0.5:
        lines.append(stars())
    lines += ['', ch('Adresse', 'Anschrift', 'Kontaktdaten', '📍 Adresse')]
    if R.random() < 0.5:
        lines.append(v['street'] + ', ' + cityline(v))
    else:
        lines += [v['street'], cityline(v)]
    if R.random() < 0.3:
        lines.append(ch('Stadtteil: Mitte', 'Bezirk: Innere Stadt', 'Ortsteil: Zentrum'))
    lines.append('')
    for key, labs in (('phone', ['Telefon', 'Tel.', 'Telefonnummer']), ('fax', ['Fax', 'Telefax']),
                      ('email', ['E-Mail', 'E-Mail-Adresse']), ('web', ['Website', 'Homepage', 'Internet'])):
        if v[key]:
            lab = R.choice(labs)
            lines.append(ch(lab + '\n' + v[key], lab + ': ' + v[key], lab + '\t' + v[key]))
    if R.random() < 0.6:
        lines += ['', hours()]
    if R.random() < 0.5:
        lines += ['', ch('Bewertungen', 'Rezensionen'), ch('„Sehr freundlich und kompetent.“', 'Schnelle Antwort, gerne wieder.', 'Bewertung schreiben')]
    if R.random() < 0.5:
        lines += ['', ch('Karte', 'Route planen', 'Auf Karte zeigen') + '   ' + ch('Website besuchen', 'Eintrag bearbeiten', 'Teilen')]
    if R.random() < 0.2:
        lines += ['', 'Diese Website verwendet Cookies.', 'Alle akzeptieren   Einstellungen   Ablehnen']
    return r, nl('\n'.join(lines))


TABLE_COLS = {
    'name': ['Name', 'Firma', 'Einrichtung', 'Behörde', 'Mitglied', 'Lieferant', 'Bezeichnung'],
    'street': ['Straße', 'Anschrift', 'Adresse', 'Straße/Nr.'],
    'nr': ['Nr.', 'Hausnr.', 'Hausnummer'],
    'plzort': ['PLZ Ort', 'PLZ/Ort', 'Ort'],
    'plz': ['PLZ'],
    'ort': ['Ort', 'Stadt', 'Gemeinde'],
    'phone': ['Telefon', 'Tel.', 'Telefonnummer'],
    'fax': ['Fax', 'Telefax'],
    'email': ['E-Mail', 'Mail'],
    'web': ['Internet', 'Homepage', 'Web'],
    'note': ['Bemerkung', 'Hinweis', 'Status'],
    'contact': ['Ansprechpartner', 'Kontakt'],
    'land': ['Land'],
}


def L_tablerow(o):
    """A row (sometimes with the header) copied from an HTML table: tab-separated cells."""
    r, v = base(o)
    split_nr = False
    m = re.match(r'^(.*\D)\s+(\d+\S*)$', v['street'])
    if m and R.random() < 0.3:
        split_nr = True
        sname, snr = m.groups()
        r.f['Strasse'] = sname + ' ' + snr
        r.joined.add('Strasse')
    sep_plz = R.random() < 0.5
    cols = ['name', 'street']
    if split_nr:
        cols.append('nr')
    cols += ['plz', 'ort'] if sep_plz else ['plzort']
    optional = ['phone', 'fax', 'email', 'web', 'contact', 'note', 'land']
    R.shuffle(optional)
    cols += optional[:R.randint(1, 5)]
    if R.random() < 0.3 and not split_nr:
        c = cols.pop(0)
        cols.insert(R.randint(0, 2), c)
    if R.random() < 0.25:
        cols.insert(0, 'idx')
    if 'contact' in cols:
        p = with_title(person(), o['land'])
        r.setc(p)
        if not (R.random() < 0.5):
            r.f['Anrede_AP1'] = ''
            contact_txt = (p['titel'] + ' ' if p['titel'] else '') + p['given'] + ' ' + p['sur']
        else:
            contact_txt = pname(p)
    cells, head = [], []
    for c in cols:
        head.append(ch('lfd. Nr.', '#', 'Pos.') if c == 'idx' else R.choice(TABLE_COLS[c]))
        if c == 'idx':
            cells.append(str(R.randint(1, 200)))
        elif c == 'name':
            cells.append(v['company'])
        elif c == 'street':
            cells.append(sname if split_nr else v['street'])
        elif c == 'nr':
            cells.append(snr)
        elif c == 'plz':
            cells.append(v['plz'])
        elif c == 'ort':
            cells.append(v['city'])
        elif c == 'plzort':
            cells.append(cityline(v))
        elif c == 'contact':
            cells.append(contact_txt)
        elif c == 'note':
            cells.append(ch('', 'aktiv', 'seit 2019', 'nur nach Terminvereinbarung', 'Rahmenvertrag', '–'))
        elif c == 'land':
            cells.append({'D': ch('Deutschland', 'DE', 'D'), 'A': ch('Österreich', 'AT', 'A'), 'CH': 'Schweiz', 'FL': 'Liechtenstein'}[o['land']])
        else:
            cells.append(v[c])
    for key, field in (('phone', 'Telefon'), ('fax', 'Fax'), ('email', 'Email'), ('web', 'Internet')):
        if key not in cols:
            r.f[field] = ''
    row = '\t'.join(cells)
    if R.random() < 0.4 or 'fax' in cols:  # without a header a lone fax cell could not be told from a phone
        row = '\t'.join(head) + '\n' + row
    if R.random() < 0.2:
        row = row + '\t'
    return r, nl(row, crlf_p=0.5)


def L_verein(o):
    """Association / club page: Vereinsanschrift, Geschäftsstelle, board members with numbers."""
    r, v = base(o)
    chair = with_title(person(), o['land'])
    chair['titel'] = chair['titel'] if R.random() < 0.5 else ''
    lines = [ch('Kontakt', 'Vorstand & Kontakt', 'Geschäftsstelle', 'Impressum'), '']
    lab = ch('Vereinsanschrift', 'Geschäftsstelle', 'Anschrift des Vereins', 'Postanschrift', 'Vereinssitz')
    if R.random() < 0.5:
        lines.append(lab + ':')
    else:
        lines.append(lab)
    lines.append(v['company'])
    contact_first = R.random() < 0.5
    if contact_first:
        lines.append(ch('c/o ', 'z. Hd. ', '') + pname(chair, salut=R.random() < 0.6))
    lines += [v['street'], cityline(v)]
    lines += contact_lines(v)
    lines.append('')
    if R.random() < 0.8 or contact_first:
        if o['land'] == 'A':
            fn = ch('Obfrau', 'Präsidentin', 'Vorsitzende') if chair['female'] else ch('Obmann', 'Präsident', 'Vorsitzender')
        else:
            fn = ch('1. Vorsitzende', 'Vorsitz', 'Vorstandsvorsitzende') if chair['female'] else ch('1. Vorsitzender', 'Vorsitz', 'Vorstandsvorsitzender')
        lines.append(fn + (':' if R.random() < 0.5 else ''))
        lines.append(pname(chair, salut=R.random() < 0.4))
        r.setc(chair)
        if R.random() < 0.5:
            p2 = person()
            p2['titel'] = ''
            lines += ['', ch('2. Vorsitzende/r', 'Kassier', 'Schriftführer/in', 'Kassenwart'), pname(p2, salut=False),
                      ch('Tel. 0%d %d' % (R.randint(30, 9999), R.randint(10000, 999999)), 'mobil: 0171 %d' % R.randint(1000000, 9999999), '') if v['phone'] else '']
        txt = '\n'.join(lines)
        if not re.search(re.escape(chair['anrede']) + r'n? ' + re.escape((chair['titel'] + ' ' if chair['titel'] else '') + chair['given']), txt):
            r.f['Anrede_AP1'] = ''
    if R.random() < 0.5:
        lines += ['', ('ZVR-Zahl: %d' % R.randint(100000000, 999999999)) if o['land'] == 'A' else ch('Eingetragen im Vereinsregister des Amtsgerichts, VR %d' % R.randint(100, 9999), 'Gemeinnütziger Verein'),
                  ch('Spendenkonto: IBAN DE%d 0000 0000 00' % R.randint(10, 99), 'Bankverbindung auf Anfrage', '')]
    if R.random() < 0.4:
        lines += ['', ch('Trainingszeiten: Di + Do ab 18 Uhr', 'Sprechstunde der Geschäftsstelle: Mi 17–19 Uhr', 'Mitglied werden »')]
    return r, nl('\n'.join(lines))


def L_office(o):
    """Office page of a school, parish or public body: Sekretariat / Pfarrbüro, office hours, people with roles."""
    r, v = base(o)
    head = ch('Sekretariat', 'Pfarrbüro', 'Bürgerservice', 'Ihr Weg zu uns', 'Anschrift und Öffnungszeiten', 'Kontakt')
    lines = [head, '']
    block = [v['company'], v['street'], cityline(v)]
    if R.random() < 0.3:
        block = [ch('Dienstsitz', 'Besucheranschrift', 'Hausanschrift')] + block
    lines += block
    cl = contact_lines(v)
    if R.random() < 0.5:
        lines += [''] + cl
    else:
        lines += cl
    if R.random() < 0.5:
        p = with_title(person(), o['land'])
        rl = role(p)
        if R.random() < 0.5:
            lines += ['', rl + ': ' + pname(p)]
        else:
            lines += ['', ch('Ansprechpartnerin' if p['female'] else 'Ansprechpartner', 'Ihre Ansprechperson', rl), pname(p)]
        r.setc(p)
    lines += ['', ch('Bürozeiten', 'Sprechzeiten', 'Öffnungszeiten', 'Parteienverkehr'), hours()]
    if R.random() < 0.4:
        lines += ['', ch('Barrierefreier Zugang über den Seiteneingang.', 'Haltestelle: Straßenbahn Linie 3, Rathausplatz',
                         'In den Ferien ist das Büro nur dienstags besetzt.', 'Termine nach Vereinbarung.')]
    if R.random() < 0.3:
        lines += ['', 'Seite drucken   Seite teilen   nach oben']
    return r, nl('\n'.join(lines))


def L_searchtext(o):
    """Address inside running text, as a news snippet, event note or search hit shows it."""
    r, v = base(o, door=R.random() < 0.5)
    drop(r, v, 'web', 'Internet') if R.random() < 0.5 else None
    sep = ch(', ', ', ', ' · ', ' in ')
    cl = cityline(v)
    if sep == ' in ':
        addr = '%s, %s' % (v['street'], cl)
    else:
        addr = v['street'] + sep + cl
    templ = R.choice([
        '{c}, {a}. {t}{f}{m}',
        'Weitere Informationen erhalten Sie bei der {c}, {a}, {tt}{m}',
        'Anmeldungen nimmt die {c} ({a}) entgegen{tt2}.{m}',
        '{c} – {a} – {t}{m}{w}',
        'Ansprechpartner ist {p} von der {c}, {a}{tt2}.',
        'Die Veranstaltung findet bei der {c} statt: {a}. {t}{w}',
        '… Kontakt: {c}, {a}, {t}{f}{m}{w} …',
    ])
    p = with_title(person(), o['land'])
    if '{p}' in templ:
        r.setc(p)
    t = ('Tel. ' + v['phone'] + '. ') if v['phone'] else ''
    tt = ('Telefon ' + v['phone'] + ', ') if v['phone'] else ''
    tt2 = (' (Tel. ' + v['phone'] + ')') if v['phone'] else ''
    f = ('Fax ' + v['fax'] + '. ') if v['fax'] and '{f}' in templ else ''
    if '{f}' not in templ or not v['fax']:
        drop(r, v, 'fax', 'Fax')
    m = ((ch(' E-Mail ', ' Mail: ', ' Oder per Mail an ') + v['email'] + '.') if v['email'] and '{m}' in templ else '')
    if '{m}' not in templ or not v['email']:
        drop(r, v, 'email', 'Email')
    w = (' ' + v['web']) if v['web'] and '{w}' in templ else ''
    if not w:
        drop(r, v, 'web', 'Internet')
    if '{t}' not in templ and '{tt}' not in templ and '{tt2}' not in templ:
        drop(r, v, 'phone', 'Telefon')
    txt = templ.format(c=v['company'], a=addr, t=t, tt=tt, tt2=tt2, f=f, m=m, w=w, p=pname(p)).strip()
    txt = re.sub(r' +', ' ', txt)
    if R.random() < 0.4:
        txt = ch('Gestern wurde im Rathaus der neue Veranstaltungskalender vorgestellt. ',
                 'Wer Fragen zum Thema hat, kann sich direkt melden. ', '') + txt
    if R.random() < 0.3:
        txt = ch('https://www.beispiel-suche.de › eintrag\n', 'Anzeige · ', '') + txt
    return r, nl(txt)


def L_footer(o):
    """Web page footer copied as a whole: one or few lines, separators, links."""
    r, v = base(o)
    sep = ch(' · ', ' | ', ' – ', ' • ', '  ', ', ')
    bits = [v['company'], v['street'], cityline(v)]
    if R.random() < 0.5:
        bits[0] = '© %d %s' % (R.randint(2019, 2026), v['company'])
    if v['phone']:
        bits.append(tel_label().strip() + ' ' + v['phone'])
    if v['fax']:
        bits.append(fax_label().strip() + ' ' + v['fax'])
    if v['email']:
        bits.append(v['email'])
    if v['web'] and R.random() < 0.5:
        bits.append(v['web'])
    else:
        drop(r, v, 'web', 'Internet')
    if R.random() < 0.4:
        lines = [sep.join(bits[:3]), sep.join(bits[3:])]
    else:
        lines = [sep.join(bits)]
    lines.append(ch('Impressum' + sep + 'Datenschutz' + sep + 'Kontakt', 'Impressum  Datenschutz  Cookie-Einstellungen', 'Nach oben ↑', ''))
    if R.random() < 0.3:
        lines.insert(0, ch('Folgen Sie uns: Facebook  Instagram  LinkedIn', 'Newsletter abonnieren', 'Partner & Förderer'))
    return r, nl('\n'.join(l for l in lines if l is not None))


def L_mapwidget(o):
    """Text of an embedded map / place card: name, category, address on one line, buttons."""
    r, v = base(o, door=False)
    drop(r, v, 'fax', 'Fax')
    drop(r, v, 'email', 'Email')
    lines = [v['company']]
    if R.random() < 0.5:
        lines.append(stars())
    if R.random() < 0.5:
        lines.append(branch(o))
    one = v['street'] + ', ' + v['plz'] + ' ' + v['city']
    if R.random() < 0.4:
        one += ', ' + {'D': 'Deutschland', 'A': 'Österreich', 'CH': 'Schweiz', 'FL': 'Liechtenstein'}[o['land']]
    if R.random() < 0.5:
        one = ch('📍 ', '⌖ ', '') + one
    lines.append(one)
    if v['phone'] and R.random() < 0.7:
        lines.append(ch('📞 ', '☎ ', '') + v['phone'])
    else:
        drop(r, v, 'phone', 'Telefon')
    if v['web'] and R.random() < 0.5:
        lines.append(ch('🌐 ', '') + v['web'])
    else:
        drop(r, v, 'web', 'Internet')
    lines.append(ch('Route planen', 'Wegbeschreibung', 'Größere Karte ansehen', 'Route   Speichern   Teilen'))
    if R.random() < 0.4:
        lines.append(ch('Kartendaten © 2026', 'Tastenkombinationen   Nutzungsbedingungen', '+\n−'))
    return r, nl('\n'.join(lines), crlf_p=0.1)


def L_formfields(o):
    """Supplier / member registration page copied with its field labels (separate street and number fields)."""
    r, v = base(o)
    mode = R.choice(['colon', 'tab', 'below'])

    def fld(lab, val):
        if mode == 'colon':
            return [lab + ': ' + val]
        if mode == 'tab':
            return [lab + '\t' + val]
        return [lab, val]
    lines = [ch('Stammdaten', 'Lieferantendaten', 'Ihre Angaben', 'Mitgliedsdaten', 'Rechnungsanschrift')]
    lines.append('')
    lines += fld(ch('Firma', 'Firmenname', 'Organisation', 'Name der Einrichtung'), v['company'])
    if R.random() < 0.5:
        p = with_title(person(), o['land'])
        r.setc(p)
        lines += fld('Anrede', p['anrede'])
        if p['titel']:
            lines += fld('Titel', p['titel'])
        lines += fld('Vorname', p['given']) + fld('Nachname', p['sur'])
        r.joined.add('Ansprechpartner1')
    m = re.match(r'^(.*\D)\s+(\d+\S*)$', v['street'])
    if m and R.random() < 0.7:
        lines += fld(ch('Straße', 'Strasse'), m.group(1)) + fld(ch('Nr.', 'Hausnummer', 'Hausnr.'), m.group(2))
        r.f['Strasse'] = m.group(1) + ' ' + m.group(2)
        r.joined.add('Strasse')
    else:
        lines += fld(ch('Straße und Hausnummer', 'Straße / Nr.', 'Anschrift'), v['street'])
    if R.random() < 0.5:
        lines += fld('PLZ, Ort', v['plz'] + ' ' + v['city'])
    else:
        lines += fld('PLZ', v['plz']) + fld('Ort', v['city'])
    if R.random() < 0.6:
        lines += fld('Land', {'D': 'Deutschland', 'A': 'Österreich', 'CH': 'Schweiz', 'FL': 'Liechtenstein'}[o['land']])
    for key, lab in (('phone', ch('Telefon', 'Telefonnummer', 'Tel.')), ('fax', ch('Fax', 'Telefax')),
                     ('email', ch('E-Mail', 'E-Mail-Adresse')), ('web', ch('Website', 'Internetadresse'))):
        if v[key]:
            lines += fld(lab, v[key])
    if R.random() < 0.5:
        lines += ['', ch('Speichern   Abbrechen', 'Weiter »', 'Änderungen übernehmen', '* Pflichtfeld')]
    return r, nl('\n'.join(lines))


def L_imprint(o):
    """Imprint page: legal heading, address, representation, register and tax lines, contact."""
    r, v = base(o)
    if o['land'] == 'A':
        lines = [ch('Impressum', 'Offenlegung gemäß § 25 MedienG', 'Impressum\n\nInformationspflicht laut § 5 ECG', 'Impressum / Offenlegung'), '']
    else:
        lines = [ch('Impressum', 'Angaben gemäß § 5 TMG', 'Impressum\n\nAngaben gemäß § 5 DDG', 'Impressum / Anbieterkennzeichnung'), '']
    if R.random() < 0.3:
        lines.append(ch('Anbieter:', 'Herausgeber:', 'Medieninhaber:', 'Verantwortlich für den Inhalt:'))
    lines += [v['company'], v['street'], cityline(v)]
    if R.random() < 0.3 and o['land'] != 'D':
        lines.append({'A': 'Österreich', 'CH': 'Schweiz', 'FL': 'Liechtenstein'}[o['land']])
    lines.append('')
    g = person()
    g['titel'] = ''
    rep_shown = R.random() < 0.5
    if rep_shown:
        g = with_title(g, o['land'])
        lines += [ch('Vertreten durch:', 'Geschäftsführung:', 'Vorstand:', 'Vertretungsberechtigt:'), pname(g, salut=R.random() < 0.3), '']
        r.setc(g)
        if g['anrede'] + ' ' not in '\n'.join(lines):
            r.f['Anrede_AP1'] = ''
    lines.append(ch('Kontakt', 'Kontakt:', ''))
    lines += contact_lines(v)
    if not rep_shown and R.random() < 0.5:
        p = with_title(person(), o['land'])
        lines += ['', ch('Ansprechpartner für Datenschutzfragen:', 'Ansprechpartner:', 'Ihr Kontakt:'), pname(p)]
        r.setc(p)
    if R.random() < 0.6:
        if o['land'] == 'A':
            lines += ['', ch('Firmenbuchnummer: FN %dx' % R.randint(10000, 999999), 'Firmenbuchgericht: Handelsgericht Wien', 'ZVR: %d' % R.randint(100000000, 999999999)),
                      'UID: ATU%d' % R.randint(10000000, 99999999)]
        else:
            lines += ['', ch('Registergericht: Amtsgericht %s' % v['city'], 'Handelsregister: HRB %d' % R.randint(1000, 99999), 'Vereinsregister VR %d' % R.randint(100, 9999)),
                      ch('USt-IdNr.: DE%d' % R.randint(100000000, 999999999), 'Steuernummer: %d/%d/%d' % (R.randint(10, 99), R.randint(100, 999), R.randint(10000, 99999)))]
    if R.random() < 0.3:
        lines += ['', 'Bankverbindung', 'IBAN: ' + ('AT' if o['land'] == 'A' else 'DE') + '%d %d %d %d %d' % (R.randint(10, 99), R.randint(1000, 9999), R.randint(1000, 9999), R.randint(1000, 9999), R.randint(1000, 9999)), 'BIC: GENODEF1XXX']
    if R.random() < 0.3:
        lines += ['', 'Streitschlichtung', 'Wir sind nicht bereit oder verpflichtet, an Streitbeilegungsverfahren vor einer Verbraucherschlichtungsstelle teilzunehmen.']
    return r, nl('\n'.join(lines))


def L_peoplelist(o):
    """Contact page listing persons with roles and their own direct numbers under the organisation's address."""
    r, v = base(o)
    drop(r, v, 'fax', 'Fax') if R.random() < 0.5 else None
    lines = [ch('Ihre Ansprechpartner', 'Ansprechpersonen', 'Kontakt', 'Team & Kontakt'), '']
    lines += [v['company'], v['street'], cityline(v)]
    if v['phone']:
        lines.append(ch('Zentrale: ', 'Telefon (Zentrale): ', 'Tel. ', 'Vermittlung: ') + v['phone'])
    if v['fax']:
        lines.append(fax_label() + v['fax'])
    if v['email']:
        lines.append(mail_label() + v['email'])
    if v['web']:
        lines.append(v['web'])
    lines.append('')
    people = [with_title(person(), o['land']) for _ in range(R.randint(1, 3))]
    for p in people:
        lines.append(ch('', '• ') + pname(p, salut=True))
        lines.append(role(p))
        if R.random() < 0.5:
            lines.append(ch('Durchwahl: -', 'DW ', 'Nebenstelle ') + str(R.randint(10, 399)))
        lines.append('')
    r.setc(people[0])
    if R.random() < 0.3:
        lines.append('vCard herunterladen')
    return r, nl('\n'.join(lines))


LAYOUTS = [
    ('contactpage', L_contactpage), ('teampage', L_teampage), ('dirlist', L_dirlist), ('dirdetail', L_dirdetail),
    ('tablerow', L_tablerow), ('verein', L_verein), ('office', L_office), ('searchtext', L_searchtext),
    ('footer', L_footer), ('mapwidget', L_mapwidget), ('formfields', L_formfields), ('imprint', L_imprint),
    ('peoplelist', L_peoplelist),
]


# ---------------------------------------------------------------- non-address texts

FOREIGN = [
    ('Maison du Fromage SARL', '12 Rue de la République', '69002 Lyon', 'France', '+33 4 78 42 11 90'),
    ('Bakker & Zonen B.V.', 'Prinsengracht 214', '1016 HD Amsterdam', 'Nederland', '+31 20 624 1133'),
    ('Trattoria Bellavista S.r.l.', 'Via Roma 45', '39100 Bolzano BZ', 'Italia', '+39 0471 302 115'),
    ('Nordic Timber AB', 'Storgatan 8', '111 51 Stockholm', 'Sverige', '+46 8 411 20 30'),
    ('Kowalczyk Sp. z o.o.', 'ul. Marszałkowska 10', '00-590 Warszawa', 'Polska', '+48 22 628 44 10'),
    ('Dvořák Strojírny s.r.o.', 'Vodičkova 12', '110 00 Praha 1', 'Česko', '+420 224 211 560'),
    ('Harbour Books Ltd', '27 Quay Street', 'Bristol BS1 4DB', 'United Kingdom', '+44 117 929 4410'),
]


def nonaddr(rows):
    out = []
    kinds = ['news', 'multilist', 'hours', 'code', 'chat', 'private', 'foreign', 'menu']
    for i in range(60):
        k = kinds[i % len(kinds)]
        if k == 'news':
            o = R.choice(rows)
            t = ch('%s: Die %s hat am Dienstag ihre Jahresbilanz vorgestellt. Der Umsatz stieg um %d Prozent, teilte ein Sprecher mit.' % (o['city'], o['company'], R.randint(2, 15)),
                   'In %s wird ab Montag gebaut. Die Umleitung ist ausgeschildert, Anwohner werden gebeten, auf die Hinweise zu achten.' % o['city'],
                   'Der Vorstand bedankte sich bei allen Helferinnen und Helfern für das gelungene Sommerfest. Das nächste Treffen ist am %d. Oktober.' % R.randint(1, 28))
        elif k == 'multilist':
            sel = R.sample(rows, R.randint(2, 4))
            bits = []
            for n, o in enumerate(sel, 1):
                bits.append('%s%s\n%s\n%s %s' % (ch('%d. ' % n, ''), o['company'], o['street'], o['plz'], o['city']))
            t = ch('Unsere Standorte', 'Weitere Anbieter in Ihrer Nähe', 'Mitgliedsbetriebe') + '\n\n' + '\n\n'.join(bits)
        elif k == 'hours':
            t = ch('Öffnungszeiten\n', 'Sprechzeiten\n', '') + '\n'.join('%s\t%s' % (d, ch('08:00–16:00', '09:00–12:00', 'geschlossen', '10:00–18:00'))
                                                                         for d in ['Montag', 'Dienstag', 'Mittwoch', 'Donnerstag', 'Freitag', 'Samstag', 'Sonntag'])
        elif k == 'code':
            t = ch('for (const row of rows) {\n  if (row.plz.length !== 5) continue;\n  out.push(row.ort.trim());\n}',
                   'def parse(line):\n    plz, ort = line.split(" ", 1)\n    return {"plz": plz, "ort": ort}',
                   'SELECT firma, strasse, plz, ort\nFROM adressen\nWHERE land = \'D\'\nORDER BY plz;',
                   '<div class="address">\n  <span class="street"></span>\n  <span class="city"></span>\n</div>')
        elif k == 'chat':
            t = ch('[09:12] Lena: Kommst du heute zum Meeting?\n[09:13] Jan: Ja, bin um 10 da 👍\n[09:13] Lena: Super, bring bitte die Unterlagen mit.',
                   'Hallo zusammen,\nkurze Info: das Treffen am Donnerstag fällt aus. Neuer Termin folgt.\nViele Grüße\nMartin',
                   'Danke für die schnelle Rückmeldung! Ich melde mich nächste Woche wieder.\n\nLG Sabine')
        elif k == 'private':
            p = person()
            t = ch('Einkaufsliste: Milch, Brot, 6 Eier, Tomaten, Kaffee',
                   '%s %s hat Geburtstag am %d.%d. – Geschenk besorgen!' % (p['given'], p['sur'], R.randint(1, 28), R.randint(1, 12)),
                   'Notiz: Auto zum TÜV bringen, Termin Mittwoch 7:30 Uhr. Reifen prüfen lassen.',
                   'Passwort für das WLAN liegt in der Schublade. Paket für Nachbarn angenommen.')
        elif k == 'foreign':
            f = R.choice(FOREIGN)
            t = '\n'.join([f[0], f[1], f[2], f[3], ch('Tel. ', 'Phone ', 'T ') + f[4]])
        else:
            t = ch('Startseite\nÜber uns\nLeistungen\nReferenzen\nKarriere\nKontakt',
                   'Produkte  Service  Downloads  Presse  Login',
                   'Wir verwenden Cookies, um Ihnen das beste Nutzererlebnis zu bieten.\nAlle akzeptieren   Nur notwendige   Einstellungen')
        out.append(('noaddress', nl(t)))
    return out


# ---------------------------------------------------------------- check and write

def squash(s):
    return re.sub(r'[\s\u00a0\u202f]+', '', s).lower()


def selfcheck(rec, text):
    st = squash(text)
    bad = []
    for k in KEYS:
        val = rec.f[k]
        if not val or k == 'Land' or k in rec.joined:
            continue
        if k == 'Anrede_AP1':
            if val.lower() not in st:
                bad.append(k)
            continue
        if squash(val) not in st:
            bad.append(k)
    return bad


PREFER = {
    'verein': r'(?i)verein|verband|partei|kammer|e\.\s?V\.|bund|club|stiftung|gesellschaft für|gewerkschaft|grüne|hilfswerk|kreuz',
    'office': r'(?i)schule|gymnasium|kirche|pfarr|amt|ministerium|magistrat|bezirk|gemeinde|behörde|gericht|landes|stadt|universität|hochschule',
}


def build():
    global R
    R = random.Random(SEED)
    rows = load()
    order = list(range(len(rows)))
    R.shuffle(order)
    pos = 0
    recs = []
    pools = {}
    for name, rx in PREFER.items():
        lst = [i for i in order if re.search(rx, rows[i]['company'])]
        pools[name] = lst
    for name, fn in LAYOUTS:
        for j in range(PER_LAYOUT):
            if name in pools and pools[name] and j % 5 != 4:
                lst = pools[name]
                o = rows[lst[j % len(lst)]]
            else:
                o = rows[order[pos % len(order)]]
                pos += 1
            r, text = fn(o)
            bad = selfcheck(r, text)
            if bad:
                raise SystemExit('self-check failed in %s: %s\n%r\n%r' % (name, bad, text, r.f))
            recs.append((name, True, text, r.f))
    for name, text in nonaddr(rows):
        recs.append((name, False, text, {k: '' for k in KEYS}))
    lines = []
    for i, (name, isaddr, text, f) in enumerate(recs, 1):
        lines.append(json.dumps({'id': i, 'layout': name, 'address': isaddr, 'text': text,
                                 'fields': {k: f[k] for k in KEYS}}, ensure_ascii=False))
    return ('\n'.join(lines) + '\n').encode('utf-8')


def main():
    data = build()
    if '--check' in sys.argv:
        again = build()
        assert hashlib.sha256(data).digest() == hashlib.sha256(again).digest(), 'not deterministic'
        print('deterministic: same seed -> same bytes')
    tmp = OUT + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, OUT)
    ids = set()
    with open(OUT, encoding='utf-8') as f:
        for line in f:
            d = json.loads(line)
            assert d['id'] not in ids
            ids.add(d['id'])
            assert list(d['fields']) == KEYS
    print('wrote %d records to %s' % (len(ids), OUT))


if __name__ == '__main__':
    main()
