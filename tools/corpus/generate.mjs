// Writes a labelled corpus of captures as people copy them: one JSON object
// per line with the layout, whether it is a postal address of a firm or
// person in DE/AT/CH/LI, the captured text and the true fields.
//
//   cd tools/corpus && npm install && node generate.mjs [SEED] [COUNT_PER_LAYOUT] [variants] > corpus.jsonl
//
// With "variants" it writes shapes the main corpus lacks (role beside the
// name, tab-separated forms, labels on lines of their own, post boxes).
//
// The result is committed, so building and scoring never need npm.

import {
  fakerDE, fakerDE_AT, fakerDE_CH, fakerFR, fakerEN_US, fakerEN_GB, fakerIT, fakerES, fakerNL,
} from '@faker-js/faker';

const seed = Number(process.argv[2] ?? 7);
const perLayout = Number(process.argv[3] ?? 160);
for (const f of [fakerDE, fakerDE_AT, fakerDE_CH, fakerFR, fakerEN_US, fakerEN_GB, fakerIT, fakerES, fakerNL])
  f.seed(seed);
const f = fakerDE;

const pick = (a) => a[f.number.int({ min: 0, max: a.length - 1 })];
const chance = (p) => f.number.float({ min: 0, max: 1 }) < p;
const maybe = (p, s) => (chance(p) ? s : '');

// ---- pieces -------------------------------------------------------------

const legalForms = ['GmbH', 'GmbH', 'GmbH', 'AG', 'KG', 'GmbH & Co. KG', 'UG (haftungsbeschränkt)', 'e.K.', 'OHG',
  'GbR', 'e.V.', 'mbH', 'PartG mbB', 'SE', 'eG'];
const trades = ['Bau', 'Metallbau', 'Elektrotechnik', 'Immobilien', 'Logistik', 'Steuerberatung', 'Maschinenbau',
  'Haustechnik', 'Consulting', 'Software', 'Druckerei', 'Transporte', 'Gartenbau', 'Dachdeckerei', 'Sanitär',
  'Spedition', 'Medizintechnik', 'Verpackungen', 'Holzbau', 'Fensterbau', 'Reisen', 'Personalservice'];
const shopTypes = ['Bäckerei', 'Autohaus', 'Friseursalon', 'Zahnarztpraxis', 'Tischlerei', 'Apotheke', 'Metzgerei',
  'Hotel', 'Gasthaus', 'Blumenhaus', 'Optik', 'Fahrschule', 'Physiotherapie', 'Kanzlei', 'Café', 'Buchhandlung',
  'Malerbetrieb', 'Reisebüro', 'Praxis für Ergotherapie', 'Weingut', 'Schreinerei', 'Hörakustik'];
const inventedStems = ['Nordlicht', 'Technoform', 'Alpina', 'Datawerk', 'Rheintal', 'Sonnenhof', 'Bergblick',
  'Hanse', 'Elbtal', 'Primus', 'Vitalis', 'Kraftwerk', 'Lumen', 'Quadrat', 'Sternberg', 'Lindenhof'];
const branchLines = ['Niederlassung Süd', 'Zweigniederlassung Nord', 'Abteilung Einkauf', 'Vertriebsbüro West',
  'Werk 2', 'Geschäftsstelle', 'Standort Mitte', 'Servicecenter'];

function lastName(fk = f) { return fk.person.lastName(); }
function slug(s) {
  return s.toLowerCase().replace(/ä/g, 'ae').replace(/ö/g, 'oe').replace(/ü/g, 'ue').replace(/ß/g, 'ss')
    .replace(/[^a-z0-9]+/g, '-').replace(/^-+|-+$/g, '').slice(0, 24).replace(/-+$/, '');
}

function company(fk = f, forms = legalForms) {
  const ln = lastName(fk);
  switch (f.number.int({ min: 0, max: 7 })) {
    case 0: return { name: fk.company.name(), key: ln };
    case 1: return { name: `${ln} ${pick(trades)} ${pick(forms)}`, key: ln };
    case 2: return { name: `${pick(shopTypes)} ${ln}`, key: ln };
    case 3: { const s = pick(inventedStems); return { name: `${s} ${pick(trades)} ${pick(forms)}`, key: s }; }
    case 4: return { name: `${ln} & ${lastName(fk)} ${pick(['Rechtsanwälte', 'Steuerberater', 'Architekten', 'Partner'])}`, key: ln };
    case 5: return { name: `${ln} ${pick(forms)}`, key: ln };
    case 6: return { name: `${pick(['Autohaus', 'Hotel', 'Malerbetrieb', 'Elektro'])} ${ln} ${pick(forms)}`, key: ln };
    default: return { name: `${fk.person.firstName()} ${ln} ${pick(trades)}`, key: ln };
  }
}

function street(fk = f, swiss = false) {
  let s = fk.location.street();
  let n = fk.location.buildingNumber();
  if (chance(0.15)) n = `${f.number.int({ min: 1, max: 40 })}-${f.number.int({ min: 41, max: 60 })}`;
  if (swiss) s = s.replace(/straße/g, 'strasse');
  else if (chance(0.25)) s = s.replace(/straße$/, 'str.').replace(/Straße$/, 'Str.');
  else if (chance(0.1)) s = s.replace(/str\.$/, 'straße');
  const gap = s.endsWith('.') && chance(0.2) ? '' : ' ';
  return `${s}${gap}${n}`;
}

function germanPostcodeLine(prefixRate = 0.12) {
  const plz = f.location.zipCode('#####');
  const ort = f.location.city();
  const pre = chance(prefixRate) ? pick(['D-', 'D-', 'DE-', 'D ']) : '';
  return { line: `${pre}${plz} ${ort}`, plz, ort, land: 'D' };
}

function person(withSalutation = 0.3, withTitle = 0.15) {
  const sex = chance(0.5) ? 'female' : 'male';
  const first = f.person.firstName(sex);
  const last = f.person.lastName();
  const anrede = chance(withSalutation) ? (sex === 'female' ? 'Frau' : 'Herr') : '';
  const titel = chance(withTitle) ? pick(['Dr.', 'Dr.', 'Prof. Dr.', 'Dipl.-Ing.', 'Dipl.-Kfm.']) : '';
  const name = `${first} ${last}`;
  const text = [anrede, titel, name].filter(Boolean).join(' ');
  return { text, anrede, titel, name, first, last };
}

const roles = ['Geschäftsführer', 'Geschäftsführerin', 'Vertriebsleiter', 'Leiterin Einkauf', 'Projektleiter',
  'Key Account Manager', 'Assistenz der Geschäftsleitung', 'Inhaber', 'Kundenberaterin', 'Sales Manager DACH',
  'Teamleitung Buchhaltung', 'Prokurist', 'Büroleitung', 'Head of Marketing'];

function phoneNumber(cc = '49', fk = f) {
  const area = cc === '49' ? `0${f.number.int({ min: 30, max: 9999 })}` : `0${f.number.int({ min: 1, max: 999 })}`;
  const sub = `${f.number.int({ min: 10000, max: 9999999 })}`;
  const national = area.slice(1);
  switch (f.number.int({ min: 0, max: 6 })) {
    case 0: return `${area} ${sub}`;
    case 1: return `${area}/${sub}`;
    case 2: return `+${cc} ${national} ${sub}`;
    case 3: return `+${cc} (0)${national} ${sub.slice(0, 3)} ${sub.slice(3)}`;
    case 4: return `${area} - ${sub}`;
    case 5: return `00${cc} ${national} ${sub}`;
    default: return cc === '49' ? fk.phone.number() : `+${cc} ${national} ${sub}`;
  }
}
const compact = (s) => s.replace(/\s+/g, '');

function domainFor(key, tld) { return `${slug(key)}.${tld}`; }
function emailText(local, domain) {
  const addr = `${local}@${domain}`;
  switch (f.number.int({ min: 0, max: 9 })) {
    case 0: return { text: `${local}[at]${domain}`, addr };
    case 1: return { text: `${local} (at) ${domain.replace(/\.(\w+)$/, ' (dot) $1')}`, addr };
    case 2: return { text: `mailto:${addr}`, addr };
    default: return { text: addr, addr };
  }
}
function webText(domain) {
  const host = chance(0.75) ? `www.${domain}` : domain;
  const text = pick([host, host, `https://${host}`, `http://${host}/`, `https://${host}/kontakt`]);
  const truth = text.replace(/^https?:\/\//, '').replace(/\/$/, '');
  return { text, truth };
}

const phoneLabels = ['Tel.', 'Tel.:', 'Telefon:', 'Telefon', 'Fon:', 'T', 'T:', 'Tel', 'Phone:', 'Fon'];
const faxLabels = ['Fax', 'Fax:', 'Telefax:', 'F', 'F:', 'Telefax'];
const mobileLabels = ['Mobil:', 'Mobil', 'M', 'Handy:', 'Mobile:'];
const mailLabels = ['E-Mail:', 'E-Mail', 'Mail:', 'E:', 'Email:', 'e-mail:', ''];
const webLabels = ['Web:', 'Internet:', 'www:', 'Website:', 'Homepage:', 'Web', ''];

const greetings = ['Mit freundlichen Grüßen', 'Viele Grüße', 'Beste Grüße', 'Freundliche Grüße', 'MfG',
  'Herzliche Grüße aus dem Süden', 'Schöne Grüße', 'Mit besten Grüßen'];
const disclaimers = [
  'Diese E-Mail enthält vertrauliche und/oder rechtlich geschützte Informationen.',
  'Wenn Sie nicht der richtige Adressat sind, informieren Sie bitte sofort den Absender und vernichten Sie diese Mail.',
  'Bitte denken Sie an die Umwelt, bevor Sie diese E-Mail ausdrucken.',
  'Datenschutzhinweise finden Sie unter www.example-datenschutz.de',
];
const hours = ['Öffnungszeiten: Mo-Fr 8:00-18:00 Uhr', 'Mo–Fr 9–17 Uhr, Sa 9–13 Uhr', 'Geöffnet ⋅ Schließt um 18:00',
  'Öffnungszeiten', 'Montag bis Freitag von 8 bis 16.30 Uhr', 'Sa. 10:00 – 14:00', 'Heute geöffnet: 07:00–19:00'];
const ratings = () => pick([`${f.number.int({ min: 1, max: 4 })},${f.number.int({ min: 0, max: 9 })} ★★★★☆ (${f.number.int({ min: 3, max: 900 })})`,
  `${f.number.int({ min: 1, max: 4 })},${f.number.int({ min: 0, max: 9 })} (${f.number.int({ min: 3, max: 900 })} Rezensionen)`,
  `Bewertung: ${f.number.int({ min: 1, max: 4 })}.${f.number.int({ min: 0, max: 9 })} von 5`, `${f.number.int({ min: 2, max: 90 })} Bewertungen`]);
const nav = ['Startseite', 'Über uns', 'Leistungen', 'Kontakt', 'Route', 'Website', 'Anrufen', 'Speichern', 'Teilen',
  'Wegbeschreibung', 'Home > Kontakt', 'Karte anzeigen', 'Zurück zur Übersicht'];
const register = () => pick([`Amtsgericht ${f.location.city()} HRB ${f.number.int({ min: 1000, max: 99999 })}`,
  `Registergericht: Amtsgericht ${f.location.city()}`, `Registernummer: HRB ${f.number.int({ min: 1000, max: 99999 })}`,
  `USt-IdNr.: DE${f.number.int({ min: 100000000, max: 999999999 })}`, `Steuernummer: ${f.number.int({ min: 10, max: 99 })}/${f.number.int({ min: 100, max: 999 })}/${f.number.int({ min: 10000, max: 99999 })}`,
  `Sitz der Gesellschaft: ${f.location.city()}`, `IBAN: DE${f.number.int({ min: 10, max: 99 })} ${f.number.int({ min: 1000, max: 9999 })} ${f.number.int({ min: 1000, max: 9999 })} ${f.number.int({ min: 1000, max: 9999 })} ${f.number.int({ min: 1000, max: 9999 })} ${f.number.int({ min: 10, max: 99 })}`,
  `Handelsregister: HRA ${f.number.int({ min: 100, max: 9999 })}`]);

function noiseLine() {
  return pick([pick(hours), ratings(), pick(nav), register(), pick(disclaimers)]);
}

// ---- record builder ------------------------------------------------------

function blankFields() {
  return { Firmenbez1: '', FirmenBez2: '', FirmenBez3: '', Anrede_AP1: '', Titel_AP1: '', Ansprechpartner1: '',
    Strasse: '', plz: '', Ort: '', Land: '', Telefon: '', Fax: '', Email: '', Internet: '' };
}

function basics(country = 'D') {
  const fk = country === 'A' ? fakerDE_AT : country === 'CH' || country === 'FL' ? fakerDE_CH : f;
  const forms = country === 'CH' || country === 'FL' ? ['AG', 'GmbH', 'AG', 'Sàrl', 'GmbH', 'Genossenschaft', 'AG']
    : country === 'A' ? ['GmbH', 'GmbH', 'AG', 'KG', 'OG', 'e.U.', 'GesmbH'] : legalForms;
  const c = company(fk, forms);
  const tld = country === 'A' ? 'at' : country === 'CH' ? 'ch' : country === 'FL' ? 'li' : pick(['de', 'de', 'de', 'com', 'net', 'eu', 'info']);
  const domain = domainFor(c.key, tld);
  return { fk, company: c.name, domain };
}

function contactLines(fields, { domain, withPhone = 0.85, withFax = 0.5, withMail = 0.8, withWeb = 0.6, cc = '49', labelled = 0.9, local = 'info' } = {}) {
  const out = [];
  if (chance(withPhone)) {
    const num = phoneNumber(cc);
    out.push(chance(labelled) ? `${pick(phoneLabels)} ${num}` : num);
    fields.Telefon = compact(num);
  }
  if (chance(withFax)) {
    const num = phoneNumber(cc);
    out.push(`${pick(faxLabels)} ${num}`);
    fields.Fax = compact(num);
  }
  if (chance(0.2)) {
    const num = `0${f.number.int({ min: 151, max: 179 })} ${f.number.int({ min: 1000000, max: 99999999 })}`;
    out.push(`${pick(mobileLabels)} ${num}`);
    if (!fields.Telefon) fields.Telefon = compact(num);
  }
  if (chance(withMail)) {
    const e = emailText(local, domain);
    const lab = pick(mailLabels);
    out.push(lab ? `${lab} ${e.text}` : e.text);
    fields.Email = e.addr;
  }
  if (chance(withWeb)) {
    const w = webText(domain);
    const lab = pick(webLabels);
    out.push(lab ? `${lab} ${w.text}` : w.text);
    fields.Internet = w.truth;
  }
  return out;
}

function joinContacts(lines) {
  if (lines.length > 1 && chance(0.25)) return [lines.join(pick([' | ', ' · ', ', ', '  ', ' • ']))];
  return lines;
}

function withCase(line) {
  if (chance(0.04)) return line.toUpperCase();
  return line;
}

function spacing(lines) {
  const out = [];
  for (const l of lines) {
    let s = l;
    if (chance(0.08)) s = `  ${s}`;
    if (chance(0.08)) s = `${s} `;
    out.push(s);
    if (chance(0.12)) out.push(chance(0.5) ? '' : ' ');
  }
  return out;
}

// ---- layouts --------------------------------------------------------------

function plainBlock() {
  const b = basics();
  const F = blankFields();
  F.Firmenbez1 = b.company;
  const lines = [b.company];
  if (chance(0.15)) { const br = pick(branchLines); lines.push(br); F.FirmenBez2 = br; }
  if (chance(0.4)) {
    const p = person(0.8, 0.2);
    lines.push(p.text); F.Anrede_AP1 = p.anrede; F.Titel_AP1 = p.titel; F.Ansprechpartner1 = p.name;
  }
  const st = street(); lines.push(st); F.Strasse = st;
  const pc = germanPostcodeLine(); lines.push(pc.line); Object.assign(F, { plz: pc.plz, Ort: pc.ort, Land: 'D' });
  if (chance(0.1)) lines.push('Deutschland');
  lines.push(...joinContacts(contactLines(F, { domain: b.domain })));
  return { lines, fields: F };
}

function imprint() {
  const b = basics();
  const F = blankFields();
  const lines = [];
  if (chance(0.3)) lines.push(...f.helpers.arrayElements(nav, 3));
  lines.push(pick(['Impressum', 'IMPRESSUM', 'Impressum', 'Anbieterkennzeichnung']));
  if (chance(0.6)) lines.push(pick(['Angaben gemäß § 5 TMG', 'Angaben gemäß § 5 DDG', 'Verantwortlich für den Inhalt:', 'Herausgeber:', 'Diensteanbieter']));
  lines.push(b.company); F.Firmenbez1 = b.company;
  const st = street(); const pc = germanPostcodeLine(0.05);
  if (chance(0.2)) lines.push(`${st}, ${pc.line}`); else lines.push(st, pc.line);
  Object.assign(F, { Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D' });
  if (chance(0.2)) lines.push('Deutschland');
  if (chance(0.7)) {
    const gf = person(0, 0.1);
    // The person who represents the firm is the contact an imprint names.
    F.Titel_AP1 = gf.titel; F.Ansprechpartner1 = gf.name;
    if (chance(0.5)) lines.push(pick(['Vertreten durch:', 'Vertretungsberechtigte Geschäftsführer:', 'Geschäftsführung:']), gf.text);
    else lines.push(`Geschäftsführer: ${gf.text}`);
  }
  if (chance(0.7)) lines.push('Kontakt');
  lines.push(...contactLines(F, { domain: b.domain, withPhone: 0.9, withMail: 0.95 }));
  if (chance(0.8)) lines.push(pick(['Registereintrag', 'Handelsregister']), register(), register());
  if (chance(0.5)) lines.push('Umsatzsteuer-ID', `Umsatzsteuer-Identifikationsnummer gemäß § 27 a Umsatzsteuergesetz: DE${f.number.int({ min: 100000000, max: 999999999 })}`);
  if (chance(0.3)) lines.push('Streitschlichtung', 'Die Europäische Kommission stellt eine Plattform zur Online-Streitbeilegung (OS) bereit.');
  return { lines, fields: F };
}

function signature() {
  const b = basics();
  const F = blankFields();
  const lines = [];
  if (chance(0.3)) lines.push(pick(['Hallo Herr Schneider,', 'Sehr geehrte Damen und Herren,', 'Guten Tag,']), '', pick(['anbei das Angebot wie besprochen.', 'vielen Dank für Ihre Anfrage.', 'wir melden uns nächste Woche.']), '');
  lines.push(pick(greetings));
  if (chance(0.3)) lines.push('');
  const p = person(0.1, 0.15);
  lines.push(p.text); F.Anrede_AP1 = p.anrede; F.Titel_AP1 = p.titel; F.Ansprechpartner1 = p.name;
  if (chance(0.75)) lines.push(pick(roles));
  if (chance(0.4)) lines.push('');
  lines.push(b.company); F.Firmenbez1 = b.company;
  if (chance(0.1)) { const br = pick(branchLines); lines.push(br); F.FirmenBez2 = br; }
  const st = street(); const pc = germanPostcodeLine(0.1);
  if (chance(0.25)) lines.push(`${st} ${pick(['|', '·', ',', '-'])} ${pc.line}`); else lines.push(st, pc.line);
  Object.assign(F, { Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D' });
  const local = slug(`${p.first}.${p.last}`).replace(/-/g, '.');
  lines.push(...joinContacts(contactLines(F, { domain: b.domain, local, cc: '49' })));
  if (chance(0.5)) lines.push('', register());
  if (chance(0.4)) lines.push(`Geschäftsführer: ${person(0, 0).text}`);
  if (chance(0.3)) lines.push('', pick(disclaimers));
  if (chance(0.25)) {
    const q = basics();
    lines.push('', `Am ${f.number.int({ min: 1, max: 28 })}.${f.number.int({ min: 1, max: 12 })}.2026 schrieb ${person(0, 0).text}:`, `> ${pick(greetings)}`,
      `> ${q.company}`, `> ${street()}`, `> ${germanPostcodeLine().line}`);
  }
  return { lines, fields: F };
}

function placeCard() {
  const b = basics();
  const F = blankFields();
  const lines = [];
  F.Firmenbez1 = b.company; lines.push(b.company);
  if (chance(0.7)) lines.push(ratings());
  if (chance(0.6)) lines.push(pick(['Bäckerei', 'Bauunternehmen', 'Steuerberater', 'Autohändler', 'Hotel', 'Restaurant', 'Elektriker', 'Zahnarzt']));
  if (chance(0.4)) lines.push(...f.helpers.arrayElements(['Route', 'Speichern', 'In der Nähe', 'An Smartphone senden', 'Teilen'], 3));
  const st = street(); const pc = germanPostcodeLine(0);
  const lab = pick(['Adresse: ', 'Adresse: ', 'Anschrift: ', '']);
  lines.push(`${lab}${st}, ${pc.line}${maybe(0.2, ', Deutschland')}`);
  Object.assign(F, { Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D' });
  if (chance(0.7)) lines.push(pick(hours));
  if (chance(0.85)) { const num = phoneNumber(); lines.push(`${pick(['Telefon: ', 'Telefon: ', ''])}${num}`); F.Telefon = compact(num); }
  if (chance(0.6)) { const w = webText(b.domain); lines.push(`${pick(['Website: ', 'Website: ', ''])}${w.text.replace(/^https?:\/\//, '')}`); F.Internet = w.truth; }
  if (chance(0.3)) lines.push(pick(['Plus Code: 9F4M+2X Stadtmitte', 'Anbieter beanspruchen', 'Änderung vorschlagen']));
  return { lines, fields: F };
}

function directory() {
  const b = basics();
  const F = blankFields();
  const lines = [];
  if (chance(0.3)) lines.push(`${f.number.int({ min: 1, max: 20 })}.`);
  F.Firmenbez1 = b.company; lines.push(b.company);
  if (chance(0.5)) lines.push(pick(['Bauunternehmen', 'Rechtsanwälte', 'Heizung und Sanitär', 'Steuerberatung', 'Hausverwaltung']));
  const st = street(); const pc = germanPostcodeLine(0);
  if (chance(0.5)) lines.push(`${st}, ${pc.line}`); else lines.push(st, pc.line);
  Object.assign(F, { Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D' });
  if (chance(0.4)) lines.push(`${f.number.int({ min: 1, max: 30 })},${f.number.int({ min: 0, max: 9 })} km`);
  if (chance(0.85)) { const num = phoneNumber(); lines.push(chance(0.6) ? num : `Tel. ${num}`); F.Telefon = compact(num); }
  if (chance(0.5)) lines.push(ratings());
  if (chance(0.5)) lines.push(pick(['Geöffnet', 'Jetzt geschlossen', 'Öffnet morgen um 8:00']));
  if (chance(0.4)) { const e = `info@${b.domain}`; lines.push(e); F.Email = e; }
  if (chance(0.4)) { const w = webText(b.domain); lines.push(w.text); F.Internet = w.truth; }
  if (chance(0.5)) lines.push(...f.helpers.arrayElements(['E-Mail', 'Website', 'Route', 'Angebot anfordern', 'Details'], 2));
  return { lines, fields: F };
}

function letterhead() {
  const b = basics();
  const F = blankFields();
  const st = street(); const pc = germanPostcodeLine(0.1);
  Object.assign(F, { Firmenbez1: b.company, Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D' });
  const contacts = contactLines(F, { domain: b.domain, withPhone: 0.95, withFax: 0.6 });
  const lines = [];
  if (chance(0.5)) {
    // Columns copied out of a PDF: left the postal part, right the numbers.
    const left = [b.company, st, pc.line];
    const gap = () => ' '.repeat(f.number.int({ min: 3, max: 14 }));
    for (let i = 0; i < Math.max(left.length, contacts.length); i++) {
      const l = left[i] ?? '';
      const r = contacts[i] ?? '';
      lines.push(r ? (l ? `${l}${chance(0.3) ? '\t' : gap()}${r}` : r) : l);
    }
  } else {
    const sep = pick([' · ', ' | ', ' • ', ' – ', '  ']);
    lines.push(`${b.company}${sep}${st}${sep}${pc.line}`);
    if (contacts.length) lines.push(contacts.join(sep));
  }
  if (chance(0.6)) lines.push(`${pick(['Geschäftsführer', 'Geschäftsführung', 'Vorstand'])}: ${person(0, 0.1).text} ${pick(['|', '·', '–'])} ${register()}`);
  if (chance(0.4)) lines.push(`Bankverbindung: ${f.location.city()}er Bank ${pick(['|', '·'])} ${register()}`);
  if (chance(0.3)) lines.unshift(`Seite 1 von ${f.number.int({ min: 2, max: 5 })}`);
  return { lines, fields: F };
}

function labelledForm() {
  const b = basics();
  const F = blankFields();
  const lines = [];
  const lab = (a) => pick(a);
  lines.push(`${lab(['Firma:', 'Firmenname:', 'Unternehmen:', 'Firma'])} ${b.company}`); F.Firmenbez1 = b.company;
  if (chance(0.6)) {
    const p = person(0.7, 0.15);
    lines.push(`${lab(['Ansprechpartner:', 'Ansprechpartnerin:', 'Kontaktperson:', 'Name:', 'Kontakt:'])} ${p.text}`);
    F.Anrede_AP1 = p.anrede; F.Titel_AP1 = p.titel; F.Ansprechpartner1 = p.name;
  }
  const st = street(); const pc = germanPostcodeLine(0);
  lines.push(`${lab(['Straße:', 'Strasse:', 'Straße / Nr.:', 'Anschrift:', 'Adresse:'])} ${st}`);
  if (chance(0.5)) lines.push(`${lab(['PLZ/Ort:', 'PLZ / Ort:', 'PLZ, Ort:', 'Ort:'])} ${pc.line}`);
  else lines.push(`${lab(['PLZ:', 'Postleitzahl:'])} ${pc.plz}`, `${lab(['Ort:', 'Stadt:', 'Ort'])} ${pc.ort}`);
  Object.assign(F, { Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D' });
  if (chance(0.4)) lines.push(`Land: ${pick(['Deutschland', 'DE', 'Germany'])}`);
  if (chance(0.85)) { const n = phoneNumber(); lines.push(`${lab(['Telefon:', 'Tel.:', 'Telefonnummer:'])} ${n}`); F.Telefon = compact(n); }
  if (chance(0.5)) { const n = phoneNumber(); lines.push(`${lab(['Fax:', 'Telefax:', 'Faxnummer:'])} ${n}`); F.Fax = compact(n); }
  if (chance(0.8)) { const e = `${pick(['info', 'kontakt', 'office', 'vertrieb'])}@${b.domain}`; lines.push(`${lab(['E-Mail:', 'E-Mail-Adresse:', 'Mail:'])} ${e}`); F.Email = e; }
  if (chance(0.5)) { const w = webText(b.domain); lines.push(`${lab(['Website:', 'Internet:', 'Homepage:', 'Webseite:'])} ${w.text}`); F.Internet = w.truth; }
  if (chance(0.3)) lines.push(`Branche: ${pick(trades)}`);
  if (chance(0.3)) lines.unshift(pick(['Lieferantendaten', 'Kundenstammblatt', 'Anmeldeformular', 'Rechnungsadresse']));
  return { lines, fields: F };
}

function foreignDach(country) {
  const b = basics(country);
  const F = blankFields();
  const fk = b.fk;
  const lines = [b.company]; F.Firmenbez1 = b.company;
  if (chance(0.3)) {
    const p = person(0.7, 0.15);
    lines.push(p.text); F.Anrede_AP1 = p.anrede; F.Titel_AP1 = p.titel; F.Ansprechpartner1 = p.name;
  }
  let st = street(fk, country !== 'A');
  if (country === 'A' && chance(0.2)) st = `${st}/${f.number.int({ min: 1, max: 9 })}/${f.number.int({ min: 1, max: 20 })}`;
  F.Strasse = st;
  let plz = String(f.number.int({ min: 1010, max: 9999 }));
  let ort = fk.location.city();
  if (country === 'FL') { const c = pick([['9490', 'Vaduz'], ['9494', 'Schaan'], ['9495', 'Triesen'], ['9496', 'Balzers'], ['9493', 'Mauren'], ['9497', 'Triesenberg']]); plz = c[0]; ort = c[1]; }
  const prefix = { A: ['A-', 'AT-', 'A '], CH: ['CH-', 'CH '], FL: ['FL-', 'LI-', 'FL '] }[country];
  const countryName = { A: ['Österreich', 'Austria', 'ÖSTERREICH'], CH: ['Schweiz', 'Switzerland', 'SCHWEIZ'], FL: ['Liechtenstein', 'Fürstentum Liechtenstein'] }[country];
  const cc = { A: '43', CH: '41', FL: '423' }[country];
  // Country told by a prefix, a country line, or at least by the numbers.
  const how = f.number.int({ min: 0, max: 3 });
  const pcLine = `${how === 0 ? pick(prefix) : ''}${plz} ${ort}`;
  if (chance(0.2)) lines.push(`${st}, ${pcLine}`); else lines.push(st, pcLine);
  if (how === 1 || how === 3) lines.push(pick(countryName));
  Object.assign(F, { plz, Ort: ort, Land: country });
  const contacts = contactLines(F, { domain: b.domain, cc, withPhone: how === 2 ? 1 : 0.8, labelled: 0.9 });
  if (how === 2 && !F.Telefon.startsWith('+') && !F.Telefon.startsWith('00')) {
    // Nothing but the number can tell the country here: write it international.
    const n = `+${cc} ${f.number.int({ min: 1, max: 99 })} ${f.number.int({ min: 100000, max: 9999999 })}`;
    contacts.unshift(`Tel. ${n}`);
    F.Telefon = compact(n);
    if (contacts.length > 1 && contacts[1].match(/^(Tel|Telefon|Fon|T|Phone|Mobil|Handy|M)/)) contacts.splice(1, 1);
  }
  lines.push(...contacts);
  return { lines, fields: F };
}

// ---- non-addresses ----------------------------------------------------------

function firmList() {
  const lines = [];
  const n = f.number.int({ min: 2, max: 5 });
  if (chance(0.4)) lines.push(pick([`${n} Treffer für „${pick(trades)}“ in ${f.location.city()}`, 'Suchergebnisse', 'Unsere Partner:']));
  for (let i = 0; i < n; i++) {
    const b = basics();
    lines.push(b.company);
    const st = street(); const pc = germanPostcodeLine(0);
    if (chance(0.5)) lines.push(`${st}, ${pc.line}`); else lines.push(st, pc.line);
    if (chance(0.6)) lines.push(`Tel. ${phoneNumber()}`);
    if (chance(0.3)) lines.push(ratings());
    if (chance(0.4)) lines.push('');
  }
  return { lines, fields: null };
}

function foreignAddress() {
  const kinds = [
    [fakerFR, 'France', '33', (fk) => `${fk.location.zipCode()} ${fk.location.city()}`],
    [fakerIT, 'Italia', '39', (fk) => `${fk.location.zipCode()} ${fk.location.city()}`],
    [fakerES, 'España', '34', (fk) => `${fk.location.zipCode()} ${fk.location.city()}`],
    [fakerNL, 'Nederland', '31', (fk) => `${fk.location.zipCode()} ${fk.location.city()}`],
    [fakerEN_US, 'USA', '1', (fk) => `${fk.location.city()}, ${fk.location.state({ abbreviated: true })} ${fk.location.zipCode('#####')}`],
    [fakerEN_GB, 'United Kingdom', '44', (fk) => `${fk.location.city()} ${fk.location.zipCode()}`],
  ];
  const [fk, country, cc, pcLine] = pick(kinds);
  const lines = [fk.company.name()];
  if (chance(0.3)) lines.push(`${fk.person.firstName()} ${fk.person.lastName()}`);
  lines.push(fk.location.streetAddress(), pcLine(fk));
  if (chance(0.75)) lines.push(pick([country, country.toUpperCase()]));
  if (chance(0.7)) lines.push(`${pick(['Tel.', 'Phone:', 'Tél.', 'Tel'])} +${cc} ${f.number.int({ min: 10, max: 99 })} ${f.number.int({ min: 100000, max: 9999999 })}`);
  if (chance(0.5)) lines.push(`${pick(['contact', 'info', 'office'])}@${slug(fk.person.lastName())}.${pick(['fr', 'it', 'es', 'nl', 'com', 'co.uk'])}`);
  return { lines, fields: null };
}

function fragment() {
  const b = basics();
  const st = street(); const pc = germanPostcodeLine(0);
  const options = [
    () => [st, pc.line],
    () => [`${st}, ${pc.line}`],
    () => [b.company, `Tel. ${phoneNumber()}`, `info@${b.domain}`],
    () => [pc.line],
    () => [b.company],
    () => [person(0.5, 0.1).text, pick(roles), `Tel. ${phoneNumber()}`],
    () => [`Wir liefern in ganz ${pc.ort} und Umgebung – auch in das Gebiet ${pc.plz}.`],
    () => [pick(hours), ratings()],
    () => [`Lieferung bis ${f.number.int({ min: 1, max: 28 })}.${f.number.int({ min: 1, max: 12 })}.2026`, `Bestellnummer 4711-${f.number.int({ min: 10000, max: 99999 })}`],
    () => [`Unser Büro in ${pc.ort} ist umgezogen.`, 'Die neue Anschrift teilen wir Ihnen in Kürze mit.'],
    () => [register(), register(), pick(disclaimers)],
    () => [st],
    () => [`${pick(greetings)}`, person(0, 0).text],
  ];
  return { lines: pick(options)(), fields: null };
}

// ---- variants: shapes the first layouts do not use, for a second corpus ----

function phoneVariant() {
  const area = `0${f.number.int({ min: 30, max: 9999 })}`;
  const sub = `${f.number.int({ min: 100000, max: 999999 })}`;
  return pick([`(${area}) ${sub.slice(0, 2)} ${sub.slice(2, 4)} ${sub.slice(4)}`, `${area} / ${sub.slice(0, 3)} ${sub.slice(3)} - 0`,
    `+49 ${area.slice(1)}-${sub}`, `${area}-${sub}`]);
}

function signatureVariant() {
  const b = basics();
  const F = blankFields();
  const p = person(0, 0.1);
  const role = pick(roles);
  const lines = [pick(['--', '-- ', '__________________']), `${p.text}${pick([' | ', ', ', ' – '])}${role}`];
  F.Titel_AP1 = p.titel; F.Ansprechpartner1 = p.name;
  lines.push(b.company.toUpperCase() === b.company ? b.company : b.company);
  F.Firmenbez1 = b.company;
  const st = street(); const pc = germanPostcodeLine(0);
  lines.push(`${st}, ${pc.line}`);
  Object.assign(F, { Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D' });
  const num = phoneVariant(); lines.push(`${pick(['Tel:', 'Telefon', 'Fon'])} ${num}`); F.Telefon = compact(num);
  const mail = `${slug(p.last)}@${b.domain}`; lines.push(mail); F.Email = mail;
  if (chance(0.5)) lines.push(pick(['Folgen Sie uns auf LinkedIn', 'Gesendet von meinem iPhone', 'Besuchen Sie uns auf der Messe in Halle 4, Stand 12!']));
  return { lines, fields: F };
}

function formVariant() {
  const b = basics();
  const F = blankFields();
  const st = street(); const pc = germanPostcodeLine(0);
  const p = person(1, 0.2);
  const lines = [`Firma\t${b.company}`, `Ansprechpartner\t${p.text}`, `Straße\t${st}`, `PLZ\t${pc.plz}`, `Ort\t${pc.ort}`];
  Object.assign(F, { Firmenbez1: b.company, Anrede_AP1: p.anrede, Titel_AP1: p.titel, Ansprechpartner1: p.name,
    Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D' });
  const num = phoneVariant(); lines.push(`Telefon\t${num}`); F.Telefon = compact(num);
  return { lines, fields: F };
}

function placeCardVariant() {
  const b = basics();
  const F = blankFields();
  const st = street(); const pc = germanPostcodeLine(0);
  const lines = [b.company, pick(['Geschlossen · Öffnet um 09:00', '4,8 (31) · Handwerker', 'Dienstleister in der Nähe']),
    'Adresse:', `${st}, ${pc.line}`, 'Telefon:', phoneVariant()];
  Object.assign(F, { Firmenbez1: b.company, Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D', Telefon: compact(lines[5]) });
  return { lines, fields: F };
}

function imprintVariant() {
  const b = basics();
  const F = blankFields();
  const st = street(); const pc = germanPostcodeLine(0);
  const box = `Postfach ${f.number.int({ min: 10, max: 99 })} ${f.number.int({ min: 10, max: 99 })}`;
  const boxPlz = String(Number(pc.plz) + 1).padStart(5, '0');
  const lines = ['Impressum', b.company, 'Hausanschrift:', st, pc.line, 'Postanschrift:', box, `${boxPlz} ${pc.ort}`,
    `Telefon: ${phoneVariant()}`];
  Object.assign(F, { Firmenbez1: b.company, Strasse: st, plz: pc.plz, Ort: pc.ort, Land: 'D', Telefon: compact(lines[8].slice(9)) });
  return { lines, fields: F };
}

const variantLayouts = [
  ['signature', signatureVariant, true], ['form', formVariant, true], ['placecard', placeCardVariant, true],
  ['imprint', imprintVariant, true],
];

const layouts = process.argv[4] === 'variants' ? variantLayouts : [
  ['plain', plainBlock, true], ['imprint', imprint, true], ['signature', signature, true],
  ['placecard', placeCard, true], ['directory', directory, true], ['letterhead', letterhead, true],
  ['form', labelledForm, true], ['austria', () => foreignDach('A'), true], ['switzerland', () => foreignDach(chance(0.8) ? 'CH' : 'FL'), true],
  ['list', firmList, false], ['foreign', foreignAddress, false], ['fragment', fragment, false],
];

let id = 0;
for (const [layout, make, isAddress] of layouts) {
  for (let i = 0; i < perLayout; i++) {
    const { lines, fields } = make();
    // Upper-casing an address line would change its truth; only the others vary in case.
    const shaped = spacing(isAddress ? lines : lines.map(withCase));
    const eol = chance(0.3) ? '\r\n' : '\n';
    const text = shaped.join(eol) + (chance(0.5) ? eol : '');
    process.stdout.write(JSON.stringify({ id: ++id, layout, address: isAddress, text, fields: fields ?? undefined }) + '\n');
  }
}
