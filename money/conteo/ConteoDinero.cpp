/*
 * Keeps a table of denominations with their counts, derives the totals from it and prints the
 * result as fixed-width text. Cargar or Llenar sets the rows, LeerCantidad turns typed text into a
 * count, and FijarCantidad stores it and recalculates. Remesa prints the totals as last
 * calculated. The remaining functions work on text alone and do not touch the table.
 */
#include "conteo/ConteoDinero.h"

#include <QLocale>

#include <cmath>

#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

bool ConteoDinero::Cargar(clsDB& db, const QString& idMoneda) {
  std::vector<std::pair<QString, Monto>> filas;
  clsRecordset rs;
  const bool ok = db.AbrirRsParam(
      rs, QStringLiteral("SELECT Descripcion, Monto FROM MonedasDenominaciones WHERE idMoneda = ? ORDER BY Monto DESC"),
      {idMoneda}, {.avisarError = false});
  if (ok) {
    // Rows come largest first, so when there are more than the table holds, the smallest are left
    // out.
    for (; !rs.Eof() && static_cast<int>(filas.size()) < kFilas; rs.MoveNext()) {
      const QVariant d = rs.Valor(QStringLiteral("Descripcion"));
      filas.emplace_back(d.isNull() ? QString() : d.toString(), rs.MontoCampo(QStringLiteral("Monto")));
    }
  }
  // The drawer holds cents the currency's smallest note or coin cannot
  // make up (a price, a tax, change): what is below it is counted in
  // cents on a row of its own, so that the count reaches the drawer's
  // exact amount.
  if (!filas.empty() && static_cast<int>(filas.size()) < kFilas && Centimo() < filas.back().second)
    filas.emplace_back(TextoMenores(filas.back().second), Centimo());
  // Runs after a failed reading too, so the rows and counts of an earlier currency do not remain.
  Llenar(filas);
  return ok;
}

Monto ConteoDinero::Centimo() { return Monto::desdeDiezmilesimas(Monto::kEscala / 100); }

QString ConteoDinero::TextoMenores(const Monto& menor) {
  return QStringLiteral("Menores de %1 (en céntimos)")
      .arg(FormatoValores::formatear(menor, AjustesCampos().sDefaultMascaraMoneda));
}

void ConteoDinero::Llenar(const std::vector<std::pair<QString, Monto>>& denominaciones) {
  // Clearing the table also resets the counts. Rows beyond the given denominations keep a zero
  // value and add nothing to the total.
  filas_ = {};
  for (int i = 0; i < kFilas && i < static_cast<int>(denominaciones.size()); ++i) {
    filas_[i].Descripcion = denominaciones[i].first;
    filas_[i].Denominacion = denominaciones[i].second;
  }
  Calcular();
}

std::optional<qint32> ConteoDinero::LeerCantidad(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return 0;
  // The user's locale is tried first, because the same separator can mean decimals in one notation
  // and thousands in another.
  auto v = Monto::leer(t, QLocale());
  if (!v) v = Monto::leerInvariante(t);
  if (!v || *v < Monto()) return std::nullopt;
  const qint64 d = v->diezmilesimas();
  qint64 entero = d / Monto::kEscala;
  const qint64 resto = d % Monto::kEscala;
  // Rounds to the nearest whole number, with halves going to the even one: 2.5 gives 2, 3.5 gives
  // 4 and 2.51 gives 3.
  if (resto * 2 > Monto::kEscala || (resto * 2 == Monto::kEscala && entero % 2 == 1)) ++entero;
  // Tested after rounding, which may itself push the number past the limit.
  if (entero > INT32_MAX) return std::nullopt;
  return static_cast<qint32>(entero);
}

void ConteoDinero::FijarCantidad(int fila, qint32 cantidad) {
  filas_.at(fila).Cantidad = cantidad;
  Calcular();
}

void ConteoDinero::Calcular() {
  // Summed anew from zero at each change, so replacing a count needs no subtraction of the old
  // one.
  total_ = Monto();
  for (auto& f : filas_) {
    f.Total = f.Denominacion * static_cast<qint64>(f.Cantidad);
    total_ += f.Total;
  }
}

QString ConteoDinero::RecortarEspacios(const QString& texto) {
  // Tabs are not in this set and stay in the text.
  const auto blanco = [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; };
  qsizetype fin = texto.size();
  while (fin > 0 && blanco(texto[fin - 1])) --fin;
  qsizetype inicio = 0;
  while (inicio < fin && blanco(texto[inicio])) ++inicio;
  return texto.mid(inicio, fin - inicio);
}

QString ConteoDinero::VariableEncabezado(int n) {
  // Padded to two digits: 3 gives TPC03 and 12 gives TPC12.
  return QStringLiteral("TPC") + QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

std::optional<std::pair<int, int>> ConteoDinero::Marcador(const QString& texto, int desde) {
  if (texto.isEmpty()) return std::nullopt;
  // A negative start is read as the beginning. The pair returned is the position and the length of
  // the mark, ready for selecting it.
  const qsizetype p = texto.indexOf(QStringLiteral("[]"), qMax(0, desde));
  if (p < 0) return std::nullopt;
  return std::make_pair(static_cast<int>(p), 2);
}

QString ConteoDinero::LineaTitulos(int ancho) {
  // The fixed pieces take 19 and 7 characters, hence the 26: a width of 40 gets 14 dashes between
  // them, while a width under 26 still yields 26 characters.
  return QStringLiteral("-CANT-DENOMINACION-") + QString(qMax(0, ancho - 26), u'-') + QStringLiteral("-MONTO-");
}

QString ConteoDinero::TextoFila(const DenominacionConteo& fila) {
  // The description starts at the seventh column as long as the count has at most five digits.
  return QString::number(fila.Cantidad).leftJustified(5, u' ') + u' ' + fila.Descripcion;
}

void ConteoDinero::Remesa(clsTextoPlanoLongitudFija& texto, const QString& encabezado) const {
  const QString cabeza = RecortarEspacios(encabezado.trimmed());
  if (!cabeza.isEmpty()) {
    texto.AgregarTexto(cabeza);
    texto.AgregarLineaEnBlanco();
  }
  texto.AgregarLineaSimple(LineaTitulos(texto.AnchoMaximo()));
  // The rows skipped have a total of zero, so the printed lines still add up to the sum below.
  for (const auto& f : filas_)
    if (f.Denominacion != Monto() && f.Cantidad != 0) texto.AgregarLineaValor(TextoFila(f), f.Total);
  texto.AgregarHR(QStringLiteral("-"), true);
  texto.AgregarLineaValor(QStringLiteral("SUMA MONTO"), total_, clsTextoPlanoLongitudFija::alDerecha);
}
