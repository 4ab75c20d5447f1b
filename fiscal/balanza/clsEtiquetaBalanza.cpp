/*
 * Checks a 13-digit code and resolves it to an item and a price. Validar runs the cheap text
 * checks first (EsEan13, which relies on DigitoControl, then the prefix and the price) and asks
 * the database and balanza_ only when they pass. The result members are filled together at the
 * very end, so a refused code changes none of them.
 */
#include "balanza/clsEtiquetaBalanza.h"

#include "balanza/Balanza.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
// True for an empty text, so callers check the length themselves. Only ASCII digits pass, which is
// what makes subtracting '0' valid afterwards.
bool soloDigitos(const QString& t) {
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}
}  // namespace

clsEtiquetaBalanza::clsEtiquetaBalanza(Balanza& balanza) : balanza_(balanza) {}

int clsEtiquetaBalanza::DigitoControl(const QString& doceDigitos) {
  if (doceDigitos.size() < 12 || !soloDigitos(doceDigitos.left(12))) return -1;
  int suma = 0;
  for (int i = 0; i < 12; ++i) {
    const int d = doceDigitos.at(i).unicode() - '0';
    suma += (i % 2 == 0) ? d : 3 * d;
  }
  // For 200123001250 the even indexes add 10 and the odd ones 3 * 6, so 28 gives 2. The outer
  // remainder turns 10 into 0 when the sum ends in 0.
  return (10 - suma % 10) % 10;
}

bool clsEtiquetaBalanza::EsEan13(const QString& texto) {
  if (texto.size() != 13 || !soloDigitos(texto)) return false;
  return DigitoControl(texto) == texto.at(12).unicode() - '0';
}

bool clsEtiquetaBalanza::Validar(const QString& CadenaEntrada) {
  if (!EsEan13(CadenaEntrada)) return false;
  // Only in-store codes are labels: a manufacturer's barcode whose digits
  // happen to match a look-up number is never sold as a weighed amount.
  bool prefijo = false;
  for (const QString& p : balanza_.Ajustes().prefijosEtiqueta)
    if (CadenaEntrada.startsWith(p)) prefijo = true;
  if (!prefijo) return false;

  // With 2001230012502 the look-up number is 123 and the price field 001250, that is 125000
  // ten-thousandths or 12.50.
  const qint32 plu = CadenaEntrada.mid(3, 3).toInt();
  const qint64 centesimas = CadenaEntrada.mid(6, 6).toLongLong();
  const Monto precio = Monto::desdeDiezmilesimas(centesimas * 100);
  if (!(precio > Monto())) return false;

  // The item table keeps each look-up number once; an inactive or hidden
  // item holding it is no label.
  clsDB& db = balanza_.Db();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT idItem FROM Items WHERE Plu = ? AND Activo = ") + s.sTrue() +
                           QStringLiteral(" AND Oculto = ") + s.sFalse(),
                       {plu}, {.avisarError = false}))
    return false;
  if (rs.Eof()) return false;
  const QString item = rs.Texto(QStringLiteral("idItem"));

  Monto cantidad;
  bool fijada = false;
  // Only fijada matters here; the computed quantity is dropped.
  if (!balanza_.CantidadPorPeso(item, QStringLiteral("DEF"), cantidad, fijada, precio) || !fijada) return false;
  plu_ = plu;
  precio_ = precio;
  idItem_ = item;
  idUnidad_ = QStringLiteral("DEF");
  return true;
}
