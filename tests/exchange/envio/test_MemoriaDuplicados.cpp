// The duplicate memory of the requests: records with key fields are told
// by their keys, records without any by the whole row (never collapsed),
// tables by their exact names; a check by one key value admits nothing.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "intercambio/clsConexionVWEBXMLPreData.h"

namespace {

// Records written as a request writes them, from "Tabla|campo=valor,..."
// where a field "*campo" is a key and "campo=~" a null.
pugi::xml_node registro(pugi::xml_document& d, const char* definicion) {
  const QString def = QString::fromUtf8(definicion);
  pugi::xml_node e = d.append_child("Elemento");
  e.append_attribute("Nombre").set_value(def.section(u'|', 0, 0).toUtf8().constData());
  const QString campos = def.section(u'|', 1);
  for (const QString& c : campos.split(u',', Qt::SkipEmptyParts)) {
    QString nombre = c.section(u'=', 0, 0);
    const QString valor = c.section(u'=', 1);
    const bool clave = nombre.startsWith(u'*');
    if (clave) nombre.remove(0, 1);
    pugi::xml_node f = e.append_child(nombre.toUtf8().constData());
    f.append_attribute("T").set_value("202");
    if (valor == QLatin1String("~"))
      f.append_attribute("EsNull").set_value("true");
    else
      f.text().set(valor.toUtf8().constData());
    if (clave) f.append_attribute("EsClave").set_value("true");
  }
  return e;
}

TEST(MemoriaDuplicados, UnRegistroPasaUnaSolaVezSegunSusClavesOSuFilaEntera) {
  const struct {
    const char* caso;
    const char* primero;
    const char* segundo;
    bool segundoAdmitido;
  } casos[] = {
      {"same key, other fields", "Monedas|*idMoneda=USD,Simbolo=$", "Monedas|*idMoneda=USD,Simbolo=US$", false},
      {"other key", "Monedas|*idMoneda=USD", "Monedas|*idMoneda=EUR", true},
      {"same key, other table", "Monedas|*idMoneda=USD", "Bancos|*idMoneda=USD", true},
      {"table names are exact", "Monedas|*idMoneda=USD", "monedas|*idMoneda=USD", true},
      {"key values are exact", "Monedas|*idMoneda=USD", "Monedas|*idMoneda=usd", true},
      {"two keys, one differs", "Sedes|*idCompania=A,*idSede=1", "Sedes|*idCompania=A,*idSede=2", true},
      {"two keys split otherwise", "Sedes|*idCompania=AB,*idSede=C", "Sedes|*idCompania=A,*idSede=BC", true},
      {"keyless, other rows", "Vista|Codigo=1,Total=10", "Vista|Codigo=2,Total=10", true},
      {"keyless, same row", "Vista|Codigo=1,Total=10", "Vista|Codigo=1,Total=10", false},
      {"keyless, null is not empty", "Vista|Codigo=1,Nota=~", "Vista|Codigo=1,Nota=", true},
      {"keyless, other column names", "Vista|A=1", "Vista|B=1", true},
      {"keyless against keyed", "Vista|*Codigo=1", "Vista|Codigo=1", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    pugi::xml_document d;
    clsConexionVWEBXMLPreData memoria;
    EXPECT_TRUE(memoria.NodoRepetidoOK(registro(d, c.primero)));
    EXPECT_EQ(memoria.NodoRepetidoOK(registro(d, c.segundo)), c.segundoAdmitido);
    // Whatever came second, the first is still a repeat.
    EXPECT_FALSE(memoria.NodoRepetidoOK(registro(d, c.primero)));
  }
}

TEST(MemoriaDuplicados, LaVerificacionPorUnaClaveNoAdmiteNada) {
  pugi::xml_document d;
  clsConexionVWEBXMLPreData memoria;
  EXPECT_TRUE(memoria.VerificarElementoDuplicadoOK(QStringLiteral("Ventas"), QStringLiteral("F-1")));
  EXPECT_TRUE(memoria.VerificarElementoDuplicadoOK(QStringLiteral("Ventas"), QStringLiteral("F-1")));
  EXPECT_EQ(memoria.Total(), 0);
  ASSERT_TRUE(memoria.NodoRepetidoOK(registro(d, "Ventas|*idVenta=F-1,Total=5")));
  EXPECT_FALSE(memoria.VerificarElementoDuplicadoOK(QStringLiteral("Ventas"), QStringLiteral("F-1")));
  EXPECT_TRUE(memoria.VerificarElementoDuplicadoOK(QStringLiteral("Ventas"), QStringLiteral("F-2")));
  EXPECT_TRUE(memoria.VerificarElementoDuplicadoOK(QStringLiteral("Compras"), QStringLiteral("F-1")));
  // A keyless row whose only field holds that value is another record.
  ASSERT_TRUE(memoria.NodoRepetidoOK(registro(d, "Notas|idVenta=F-9")));
  EXPECT_TRUE(memoria.VerificarElementoDuplicadoOK(QStringLiteral("Notas"), QStringLiteral("F-9")));
}

}  // namespace
