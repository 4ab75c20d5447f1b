/*
 * Turns sheet rows into records until one row can't be read. LeerRenglon checks the five required
 * cells, parses both amounts and passes the raw texts to PrepararRenglon, which derives the codes,
 * technology and origin key. Nothing is carried from one row to the next, so a row's codes depend
 * on its own texts alone.
 */
#include "importar/LecturaPreciosMovilnet.h"

#include "texto/FuncionesTexto.h"

namespace {

// A text made only of blanks does not count as empty here.
bool vacia(const HojaCalculo::Celda& c) {
  return c.tipo == HojaCalculo::Celda::Tipo::Vacia || c.valor.isEmpty();
}

QString sinBlancos(QString t) { return t.remove(QLatin1Char(' ')); }

}  // namespace

QString LecturaPreciosMovilnet::Recortar(const QString& texto) {
  qsizetype i = 0, n = texto.size();
  while (i < n && texto[i] == QLatin1Char(' ')) ++i;
  while (n > i && texto[n - 1] == QLatin1Char(' ')) --n;
  return texto.mid(i, n - i);
}

std::optional<Monto> LecturaPreciosMovilnet::MontoDeCelda(const HojaCalculo::Celda& celda) {
  using Tipo = HojaCalculo::Celda::Tipo;
  if (celda.tipo == Tipo::Numero) return Monto::leerInvariante(celda.valor);
  if (celda.tipo != Tipo::Texto) return std::nullopt;
  const QString t = celda.valor.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // The stored form is tried before the user's, so a text "1.234" reads as one and a fraction even
  // where the user writes the point for thousands.
  if (auto m = Monto::leerInvariante(t)) return m;
  return Monto::leer(t);
}

std::optional<typeRenglonMovilnet> LecturaPreciosMovilnet::LeerRenglon(const HojaCalculo::Resultado& hoja, int fila) {
  const auto a = hoja.Valor(fila, kColModelo), b = hoja.Valor(fila, kColMarca), c = hoja.Valor(fila, kColTipo);
  const auto e = hoja.Valor(fila, kColPVP), g = hoja.Valor(fila, kColCosto);
  if (vacia(a) || vacia(b) || vacia(c) || vacia(e) || vacia(g)) return std::nullopt;
  const auto pvp = MontoDeCelda(e), costo = MontoDeCelda(g);
  if (!pvp || !costo) return std::nullopt;
  typeRenglonMovilnet r;
  r.Modelo = a.valor;
  r.Marca = b.valor;
  r.Tecnologia = c.valor;
  r.PVP = *pvp;
  r.Costo = *costo;
  PrepararRenglon(r);
  return r;
}

QVector<typeRenglonMovilnet> LecturaPreciosMovilnet::LeerRenglones(const HojaCalculo::Resultado& hoja) {
  QVector<typeRenglonMovilnet> filas;
  for (int fila = kPrimeraFila;; ++fila) {
    auto r = LeerRenglon(hoja, fila);
    if (!r) break;
    filas.push_back(std::move(*r));
  }
  return filas;
}

void LecturaPreciosMovilnet::PrepararRenglon(typeRenglonMovilnet& r) {
  // Tecnologia is both input and output: it arrives as the type text and leaves as the technology.
  // The copy keeps the original for both derivations. A second run on the same record would no
  // longer see "modem", and the code's prefix would turn from "M" to "T".
  const QString tipo = r.Tecnologia;
  r.CodigoItem = CodigoItem(r.Modelo, r.Marca, tipo);
  r.Descripcion = Recortar(r.Modelo.toUpper());
  r.CodigoMarca = LimpiarCodigo(r.Marca);
  r.Tecnologia = TecnologiaDeTipo(tipo);
  r.ClaveOrigen = ClaveOrigen(r.Marca, r.Modelo);
}

// Model "Acme X5 Refurbished" of brand "Acme", not a modem, becomes "Acme X5 RF", then "X5RF"
// without brand and blanks, and finally "TACX5RF".
QString LecturaPreciosMovilnet::CodigoItem(const QString& modelo, const QString& marca, const QString& tipo) {
  const QString prefijo = tipo.contains(QLatin1String("modem"), Qt::CaseInsensitive) ? QStringLiteral("M")
                                                                                      : QStringLiteral("T");
  const QString parteMarca = sinBlancos(marca).left(2).toUpper();
  QString parteModelo = Recortar(modelo);
  static const std::pair<const char*, const char*> kReemplazos[] = {
      {"Refurbished", "RF"}, {"EVDO", ""}, {"VERGATARIO", "VERG"}, {"ORINOQUIA", "ORI"}, {"AUYANTEPUI", "AYT"}};
  for (const auto& [de, a] : kReemplazos)
    parteModelo.replace(QLatin1String(de), QLatin1String(a), Qt::CaseInsensitive);
  // Blanks are removed after the brand, as a brand of two words can match only while the model
  // still has its blanks.
  parteModelo = sinBlancos(QuitarMarcaDeModelo(parteModelo, marca));
  return LimpiarCodigo(prefijo + parteMarca + parteModelo);
}

QString LecturaPreciosMovilnet::LimpiarCodigo(const QString& texto) {
  QString t = Recortar(texto);
  for (QChar c : {QChar(u' '), QChar(u'-'), QChar(u'/'), QChar(u'.')}) t.remove(c);
  // Upper case first: a letter that grows in upper case must not take
  // the code past 12 characters.
  return t.toUpper().left(12);
}

QString LecturaPreciosMovilnet::QuitarMarcaDeModelo(const QString& modelo, const QString& marca) {
  QString m = modelo;
  // Going from longest to shortest matters: for brand "ABC", model "ABC12" leaves "12", whereas
  // removing "AB" first would leave "C12". Single letters are not removed.
  for (qsizetype n = marca.size(); n >= 2; --n) m.remove(marca.left(n), Qt::CaseInsensitive);
  return m;
}

QString LecturaPreciosMovilnet::TecnologiaDeTipo(const QString& tipo) {
  QString t;
  if (tipo.contains(QLatin1String("CDMA"), Qt::CaseInsensitive)) t = QStringLiteral("CDMA");
  if (tipo.contains(QLatin1String("GSM"), Qt::CaseInsensitive)) t = QStringLiteral("GSM");
  if (tipo.contains(QLatin1String("UMTS"), Qt::CaseInsensitive)) t = QStringLiteral("GSM");
  return t;
}

QString LecturaPreciosMovilnet::ClaveOrigen(const QString& marca, const QString& modelo) {
  // Upper case makes the key the same however the sheet capitalises the texts; blanks still count.
  return FuncionesTexto::MD5_ObtenerHashDesdeString((marca + modelo).toUpper());
}
