// Issuing later the invoice of a recorded sale, on each engine: the check
// for an invoice or credit note already issued, the question, the route
// (fiscal printer or report) and the right to issue, which no customer
// gets around.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <optional>
#include <vector>

#include "../servicios/ServiciosFalsos.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "documentos/EmisionFacturaVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "lineas/clsRenglonFactura.h"

namespace {

// The printer and the report, recording what they were asked to issue.
class RutasGrabadas : public IRutasEmisionFactura {
 public:
  bool fiscal = false;
  bool resultado = true;
  QStringList emitidos;
  bool ImpresoraFiscalHabilitada() override { return fiscal; }
  bool ImprimirVentaFiscal(qint32 idVenta) override {
    emitidos << QStringLiteral("fiscal %1").arg(idVenta);
    return resultado;
  }
  bool ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) override {
    emitidos << QStringLiteral("reporte %1 %2").arg(idVenta).arg(tipo);
    return resultado;
  }
};

class EmisionFactura : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* s : {
             "INSERT INTO Clientes (idCliente) VALUES ('CLI1')",
             "INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (1, 'CLI1', 100)",
             "INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (2, 'DEF', 100)",
             "INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (3, 'CLI1', -40)",
             "INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (4, 'CLI1', 60)",
             "INSERT INTO Ventas (idVenta, idCliente, GranTotal) VALUES (5, 'CLI1', 70)",
             // Sale 4 has an invoice, sale 5 only a credit note; a delivery
             // note of sale 1 is no invoice.
             "INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) "
             "VALUES (4, 0, 120, 'A-', '2026-03-05 14:30:00')",
             "INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) "
             "VALUES (5, 6, 33, 'NC-', '2026-04-07 09:05:00')",
             "INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Fecha) "
             "VALUES (1, 1, 9, 'NE-', '2026-04-07 09:05:00')",
         }) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
    rutas_ = std::make_shared<RutasGrabadas>();
    seguridad_->concedidos = {174, 409};
  }
  bool emitir(qint32 idVenta, bool verificar, bool preguntar, std::shared_ptr<clsRenglonFactura>* lineas = nullptr) {
    return EmisionFacturaVenta(db_, rutas_).EmitirFacturaVenta(idVenta, lineas, verificar, preguntar);
  }

  Instalado<ServiciosSeguridad, SeguridadFalsa> seguridad_;
  MensajesGuionados mensajes_;
  std::shared_ptr<RutasGrabadas> rutas_;
};

TEST_P(EmisionFactura, LaComprobacionYLaPreguntaDecidenSiSeEmite) {
  const struct {
    const char* caso;
    qint32 idVenta;
    bool verificar, preguntar;
    std::optional<int> respuesta;  // the answer to "issue now?"; nothing: not asked
    const char* aviso;             // the warning shown before; empty: none
    bool emitida;
  } casos[] = {
      {"no check, no question: issued at once", 1, false, false, std::nullopt, "", true},
      {"checked, none issued, Yes", 1, true, true, vb::Yes, "", true},
      {"a delivery note is no invoice", 1, true, false, std::nullopt, "", true},
      {"No: nothing issued", 1, true, true, vb::No, "", false},
      {"invoice already issued", 4, true, false, std::nullopt, "Ya se emitió una factura bajo el número A-00120 el día ",
       false},
      {"a credit note counts as issued", 5, true, false, std::nullopt,
       "Ya se emitió una factura bajo el número NC-00033 el día ", false},
      {"issued before: no question either", 4, true, true, std::nullopt,
       "Ya se emitió una factura bajo el número A-00120 el día ", false},
      {"not checked: issued again when asked", 4, false, true, vb::Yes, "", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    mensajes_.limpiar();
    rutas_->emitidos.clear();
    if (c.respuesta) mensajes_.responder(*c.respuesta);
    EXPECT_EQ(emitir(c.idVenta, c.verificar, c.preguntar), c.emitida);
    EXPECT_EQ(rutas_->emitidos,
              c.emitida ? QStringList{QStringLiteral("reporte %1 0").arg(c.idVenta)} : QStringList{});
    std::vector<QString> textos;
    for (const auto& p : mensajes_.preguntas()) textos.push_back(p.texto);
    std::vector<QString> esperados;
    if (*c.aviso) esperados.push_back(QString::fromUtf8(c.aviso));
    if (c.respuesta) esperados.push_back(QStringLiteral("¿Desea emitir la factura ahora?"));
    ASSERT_EQ(textos.size(), esperados.size());
    for (size_t i = 0; i < textos.size(); ++i) EXPECT_TRUE(textos[i].startsWith(esperados[i])) << textos[i].toStdString();
    if (*c.aviso) {
      EXPECT_TRUE(textos[0].contains(QStringLiteral("-26 "))) << "the date is missing: " << textos[0].toStdString();
      EXPECT_EQ(mensajes_.preguntas()[0].estilo & vb::Exclamation, vb::Exclamation);
    }
    if (c.respuesta) EXPECT_EQ(mensajes_.ultima().estilo & 0xF, vb::YesNo);
  }
}

TEST_P(EmisionFactura, ConImpresoraFiscalSeEmiteAhiYSinEllaPorReporte) {
  auto lineas = std::make_shared<clsRenglonFactura>();
  rutas_->fiscal = true;
  EXPECT_TRUE(emitir(1, false, false, &lineas));
  EXPECT_EQ(rutas_->emitidos, QStringList{QStringLiteral("fiscal 1")});
  EXPECT_NE(lineas, nullptr) << "the lines go only with the report";

  rutas_->fiscal = false;
  rutas_->emitidos.clear();
  rutas_->resultado = false;
  // The route's own failure is the result.
  EXPECT_FALSE(emitir(1, false, false, &lineas));
  EXPECT_EQ(rutas_->emitidos, QStringList{QStringLiteral("reporte 1 0")});
  EXPECT_EQ(lineas, nullptr);

  // With no route installed, the report says it is not available.
  mensajes_.limpiar();
  rutas_.reset();
  EXPECT_FALSE(emitir(1, false, false));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("no está disponible")));
}

// An identified customer is no way around the right to issue: the
// invoice needs 174 and a sale below 0 (issued as a credit note) 409.
TEST_P(EmisionFactura, SinElDerechoNoSeEmiteParaNingunCliente) {
  const struct {
    const char* caso;
    qint32 idVenta;
    std::set<qint32> concedidos;
    bool emitida;
  } casos[] = {
      {"identified customer without 174", 1, {409}, false},
      {"DEF without 174", 2, {409}, false},
      {"identified customer with 174", 1, {174}, true},
      {"a sale below 0 needs 409", 3, {174}, false},
      {"a sale below 0 with 409", 3, {409}, true},
      {"a sale without a row", 99, {174, 409}, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    seguridad_->concedidos = c.concedidos;
    rutas_->emitidos.clear();
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    EXPECT_EQ(emitir(c.idVenta, true, true), c.emitida);
    EXPECT_EQ(rutas_->emitidos.size(), c.emitida ? 1 : 0);
    // Refused before the question: the user is told why, never asked.
    if (!c.emitida && c.idVenta != 99) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_NE(mensajes_.ultima().texto, QStringLiteral("¿Desea emitir la factura ahora?"));
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EmisionFactura);
