#include "intercambio/clsConexionVWEBXMLPreDataElem.h"

#include <string_view>

namespace {
bool atributoVerdadero(pugi::xml_node n, const char* nombre) {
  return std::string_view(n.attribute(nombre).value()) == "true";
}
}  // namespace

clsConexionVWEBXMLPreDataElem clsConexionVWEBXMLPreDataElem::DesdeRegistro(pugi::xml_node elemento) {
  clsConexionVWEBXMLPreDataElem e;
  e.Nombre = QString::fromUtf8(elemento.attribute("Nombre").value());
  if (e.Nombre.isEmpty()) return e;
  for (pugi::xml_node f = elemento.first_child(); f; f = f.next_sibling())
    if (f.type() == pugi::node_element && atributoVerdadero(f, "EsClave"))
      e.AgregarClave(QString::fromUtf8(f.text().get()));
  if (e.TotalClaves >= 0) return e;
  // No key field: the whole row tells the record apart.
  e.filaCompleta_ = true;
  for (pugi::xml_node f = elemento.first_child(); f; f = f.next_sibling()) {
    if (f.type() != pugi::node_element) continue;
    const QString valor = atributoVerdadero(f, "EsNull") ? QStringLiteral("N") : QStringLiteral("V") + QString::fromUtf8(f.text().get());
    e.AgregarClave(QString::fromUtf8(f.name()) + QChar(0x1F) + valor);
  }
  return e;
}

void clsConexionVWEBXMLPreDataElem::AgregarClave(const QString& valor) {
  claves_ << valor;
  TotalClaves = static_cast<qint32>(claves_.size()) - 1;
}

bool clsConexionVWEBXMLPreDataElem::EsIgual(const clsConexionVWEBXMLPreDataElem& otro) const {
  return Nombre == otro.Nombre && filaCompleta_ == otro.filaCompleta_ && TotalClaves == otro.TotalClaves &&
         claves_ == otro.claves_;
}

QString clsConexionVWEBXMLPreDataElem::Firma() const {
  // Each part with its length first, so that no value can pass for two.
  QString f = QString::number(Nombre.size()) + u':' + Nombre + (filaCompleta_ ? u'F' : u'K');
  for (const QString& c : claves_) f += QString::number(c.size()) + u':' + c;
  return f;
}
