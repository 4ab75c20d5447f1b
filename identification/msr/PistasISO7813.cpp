#include "msr/PistasISO7813.h"

#include <QStringList>

#include "DatosMSR.h"

namespace {

bool SoloDigitos(QStringView texto) {
  for (QChar c : texto)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool EsBlanco(QChar c) { return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t'; }

// Track 1, format code B: account (1-19 digits), "^", name (2-26), "^",
// expiry (YYMM) and whatever the issuer adds. The expiry may be given as
// "^" alone when the card has none.
bool LeerPista1(const QString& pista, DatosMSR& datos) {
  if (pista.size() < 2 || pista.front() != u'B') return false;
  const qsizetype s1 = pista.indexOf(u'^', 1);
  if (s1 < 0) return false;
  const qsizetype s2 = pista.indexOf(u'^', s1 + 1);
  if (s2 < 0) return false;
  const QStringView cuenta = QStringView(pista).mid(1, s1 - 1);
  if (cuenta.isEmpty() || cuenta.size() > PistasISO7813::kLargoCuenta || !SoloDigitos(cuenta)) return false;
  const QString nombre = pista.mid(s1 + 1, s2 - s1 - 1);
  if (nombre.size() < 2 || nombre.size() > 26) return false;
  const QStringView resto = QStringView(pista).mid(s2 + 1);
  QString expiracion;
  if (!resto.isEmpty() && resto.front() != u'^') {
    if (resto.size() < 4 || !SoloDigitos(resto.left(4))) return false;
    expiracion = resto.left(4).toString();
  }
  PistasISO7813::PartirNombre(nombre, datos.PrimerNombre, datos.SegundoNombre, datos.Apellido);
  datos.NumeroCuenta = cuenta.toString();
  datos.Expiracion = expiracion;
  return true;
}

// Track 2: account (1-19 digits), "=", expiry (YYMM, or "=" alone when the
// card has none), then digits the issuer adds. Staff and loyalty cards
// carry the number alone, without separator: that number is the account
// (a longer one is kept only as the track).
bool LeerPista2(const QString& pista, QString& cuenta, QString& expiracion) {
  expiracion.clear();
  if (!pista.contains(u'=')) {
    if (!SoloDigitos(pista)) return false;
    cuenta = pista.size() <= PistasISO7813::kLargoCuenta ? pista : QString();
    return true;
  }
  const qsizetype sep = pista.indexOf(u'=');
  if (sep < 1 || sep > PistasISO7813::kLargoCuenta) return false;
  const QStringView numero = QStringView(pista).left(sep);
  if (!SoloDigitos(numero)) return false;
  const QStringView resto = QStringView(pista).mid(sep + 1);
  for (QChar c : resto)
    if ((c < u'0' || c > u'9') && c != u'=') return false;
  expiracion.clear();
  if (!resto.isEmpty() && resto.front() != u'=') {
    if (resto.size() < 4 || !SoloDigitos(resto.left(4))) return false;
    expiracion = resto.left(4).toString();
  }
  cuenta = numero.toString();
  return true;
}

}  // namespace

void PistasISO7813::PartirNombre(const QString& campo, QString& primer, QString& segundo, QString& apellido) {
  primer.clear();
  segundo.clear();
  const qsizetype barra = campo.indexOf(u'/');
  if (barra < 0) {
    apellido = campo.trimmed();
    return;
  }
  apellido = campo.left(barra).trimmed();
  QString nombres = campo.mid(barra + 1);
  // A title ("MR", "DR") follows the names after a full stop.
  const qsizetype punto = nombres.indexOf(u'.');
  if (punto >= 0) nombres.truncate(punto);
  nombres = nombres.simplified();
  const qsizetype blanco = nombres.indexOf(u' ');
  if (blanco < 0) {
    primer = nombres;
  } else {
    primer = nombres.left(blanco);
    segundo = nombres.mid(blanco + 1);
  }
}

bool PistasISO7813::Leer(const QString& lectura, DatosMSR& datos) {
  const bool aceptada = datos.LecturaAceptada;
  datos = DatosMSR{};
  datos.LecturaAceptada = aceptada;

  QString pistas[4];
  bool hay[4] = {false, false, false, false};
  int siguiente = 0;  // the next track a ";" track can be: 1 (track 2) to 3
  qsizetype i = 0;
  const qsizetype n = lectura.size();
  while (i < n) {
    const QChar c = lectura.at(i);
    if (EsBlanco(c)) {
      ++i;
      continue;
    }
    int indice;
    int largo;
    if (c == u'%') {
      // Track 1 comes first or not at all.
      if (siguiente != 0 || hay[0]) return false;
      indice = 0;
      largo = kLargoPista1;
    } else if (c == u';') {
      if (siguiente == 0) siguiente = 1;
      if (siguiente > 3) return false;
      indice = siguiente;
      largo = indice == 1 ? kLargoPista2 : kLargoPista3;
    } else {
      return false;
    }
    const qsizetype fin = lectura.indexOf(u'?', i + 1);
    if (fin < 0) return false;
    const qsizetype tam = fin - i - 1;
    if (tam < 1 || tam > largo) return false;
    const QString datosPista = lectura.mid(i + 1, tam);
    // A sentinel inside a track means two tracks ran into each other.
    if (datosPista.contains(u'%') || datosPista.contains(u';')) return false;
    pistas[indice] = datosPista;
    hay[indice] = true;
    if (indice == 0) siguiente = 1;
    else siguiente = indice + 1;
    i = fin + 1;
  }
  if (!hay[0] && !hay[1] && !hay[2] && !hay[3]) return false;

  DatosMSR leidos;
  leidos.LecturaAceptada = aceptada;
  if (hay[0] && !LeerPista1(pistas[0], leidos)) return false;
  if (hay[1]) {
    QString cuenta;
    QString expiracion;
    if (!LeerPista2(pistas[1], cuenta, expiracion)) return false;
    // Both tracks carry the account and expiry: they must agree.
    if (hay[0] && (cuenta != leidos.NumeroCuenta || expiracion != leidos.Expiracion)) return false;
    leidos.NumeroCuenta = cuenta;
    leidos.Expiracion = expiracion;
  }
  QString completo = leidos.PrimerNombre.trimmed();
  if (!leidos.SegundoNombre.isEmpty()) completo = (completo + u' ' + leidos.SegundoNombre).trimmed();
  completo = (completo + u' ' + leidos.Apellido).trimmed();
  leidos.NombreCompleto = completo;
  leidos.Track1 = pistas[0];
  leidos.Track2 = pistas[1];
  leidos.Track3 = pistas[2];
  leidos.Track4 = pistas[3];
  datos = leidos;
  return true;
}
