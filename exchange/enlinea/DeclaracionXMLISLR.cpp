#include "enlinea/DeclaracionXMLISLR.h"

#include <QDir>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace {

bool esDigito(QChar c) { return c >= u'0' && c <= u'9'; }
bool esLetraAscii(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

void agregarElemento(pugi::xml_node padre, const char* nombre, const QString& texto) {
  padre.append_child(nombre).text().set(texto.toUtf8().constData());
}

}  // namespace

DeclaracionXMLISLR::DeclaracionXMLISLR() : doc_(std::make_unique<pugi::xml_document>()) {}
DeclaracionXMLISLR::~DeclaracionXMLISLR() = default;

void DeclaracionXMLISLR::CrearEncabezado(const QString& rifAgente, const QString& periodo, qint32 decimales) {
  doc_->reset();
  decimales_ = decimales;
  pugi::xml_node declaracion = doc_->append_child(pugi::node_declaration);
  declaracion.append_attribute("version") = "1.0";
  declaracion.append_attribute("encoding") = "utf-8";
  pugi::xml_node raiz = doc_->append_child("RelacionRetencionesISLR");
  raiz.append_attribute("RifAgente") = rifAgente.toUtf8().constData();
  raiz.append_attribute("Periodo") = periodo.toUtf8().constData();
}

void DeclaracionXMLISLR::AgregarDetalleRetencion(const Detalle& d) {
  pugi::xml_node detalle = doc_->child("RelacionRetencionesISLR").append_child("DetalleRetencion");
  agregarElemento(detalle, "RifRetenido", d.rifRetenido);
  agregarElemento(detalle, "NumeroFactura", LimpiarNumeroFactura(d.numeroFactura));
  agregarElemento(detalle, "NumeroControl", LimpiarNumeroControl(d.numeroControl));
  agregarElemento(detalle, "FechaOperacion", FormatoFechaXML(d.fechaOperacion));
  agregarElemento(detalle, "CodigoConcepto", CodigoConcepto(d.codigoConcepto));
  agregarElemento(detalle, "MontoOperacion", FormatoMontoXML(d.montoOperacion, decimales_));
  agregarElemento(detalle, "PorcentajeRetencion", FormatoMontoXML(d.porcentaje, decimales_));
}

QByteArray DeclaracionXMLISLR::Texto() const {
  std::ostringstream s;
  doc_->save(s, "", pugi::format_raw, pugi::encoding_utf8);
  const std::string t = s.str();
  return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
}

QString DeclaracionXMLISLR::QuitarCerosIzquierda(const QString& texto) {
  qsizetype i = 0;
  while (i < texto.size() && texto.at(i) == u'0') ++i;
  return texto.mid(i);
}

QString DeclaracionXMLISLR::LimpiarNumeroFactura(const QString& numero) {
  QString limpio;
  for (const QChar c : numero.trimmed().right(10))
    if (esDigito(c) || esLetraAscii(c)) limpio += c;
  limpio = QuitarCerosIzquierda(limpio);
  return limpio.isEmpty() ? QStringLiteral("0") : limpio;
}

QString DeclaracionXMLISLR::LimpiarNumeroControl(const QString& numero) {
  const QString ultimos = numero.trimmed().toUpper().right(8);
  QString limpio;
  for (const QChar c : ultimos)
    if (esDigito(c)) limpio += c;
  limpio = QuitarCerosIzquierda(limpio);
  return limpio.isEmpty() ? QStringLiteral("NA") : limpio;
}

QString DeclaracionXMLISLR::FormatoMontoXML(const Monto& monto, qint32 decimales) {
  return monto.redondear(std::clamp(decimales, 0, Monto::kDecimales)).toString();
}

QString DeclaracionXMLISLR::FormatoFechaXML(const QDate& fecha) {
  return QString::number(fecha.day()).rightJustified(2, u'0') + u'/' +
         QString::number(fecha.month()).rightJustified(2, u'0') + u'/' +
         QString::number(fecha.year()).rightJustified(4, u'0');
}

QString DeclaracionXMLISLR::CodigoConcepto(qint32 codigo) {
  return QString::number(codigo).rightJustified(3, u'0').right(3);
}

bool DeclaracionXMLISLR::CodigoCompaniaAdmisible(const QString& compania) {
  if (compania.isEmpty() || compania.contains(QStringLiteral(".."))) return false;
  return std::none_of(compania.cbegin(), compania.cend(),
                      [](QChar c) { return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QString DeclaracionXMLISLR::NombreArchivoXML(const QString& carpeta, const QString& periodo, const QString& compania) {
  if (!CodigoCompaniaAdmisible(compania)) return {};
  return QDir(carpeta).filePath(QStringLiteral("ISLR_XML_") + periodo + u'_' + compania + QStringLiteral(".xml"));
}
