// The questions and notices around issuing a document, asked before the
// posting's transaction: the kind's confirmation and the notice of a
// workstation without electronic invoices.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PaisDePrueba.h"
#include "documentos/ConsultasDocumentosVenta.h"
#include "documentos/IRutasEmisionFactura.h"
#include "documentos/RegistroDocumentosVenta.h"

namespace {

TEST(PreguntasDocumentos, CadaTipoPreguntaLoSuyoYSoloSiEmite) {
  struct Caso {
    qint32 tipo;
    const char* texto;
  };
  const Caso casos[] = {
      {0, "¿Seguro desea emitir factura?"},
      {1, "Seguro desea emitir esta nota de entrega"},
      {2, "¿Seguro desea emitir este presupuesto?"},
      {3, "¿Seguro desea emitir esta devolución?"},
      {4, "¿Seguro desea emitir este pedido?"},
      {5, "¿Seguro desea emitir esta Nota de Débito?"},
      {7, "¿Seguro desea emitir esta Nota de Débito?"},
      {6, "¿Seguro desea emitir esta Nota de Crédito?"},
      {8, "¿Seguro desea emitir esta Nota de Crédito?"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    MensajesGuionados m;
    m.responder(vb::Yes).responder(vb::No);
    EXPECT_TRUE(RegistroDocumentosVenta::ConfirmarEmision(c.tipo));
    EXPECT_FALSE(RegistroDocumentosVenta::ConfirmarEmision(c.tipo));
    ASSERT_EQ(m.preguntas().size(), 2u);
    EXPECT_EQ(m.ultima().texto, QString::fromUtf8(c.texto));
    EXPECT_EQ(m.ultima().estilo, vb::YesNo | vb::Exclamation);
  }
  // A kind the system does not issue is still asked with a text.
  MensajesGuionados m;
  m.responder(vb::No);
  EXPECT_FALSE(RegistroDocumentosVenta::ConfirmarEmision(42));
  EXPECT_FALSE(m.ultima().texto.isEmpty());
}

// The delivery note is asked for by the name it prints with in the
// company's country.
TEST(PreguntasDocumentos, LaNotaDeEntregaSePreguntaComoSeImprime) {
  PaisDePrueba compania;
  struct Caso {
    const char* pais;
    const char* texto;
  };
  for (const Caso& c : {Caso{"VE", "Seguro desea emitir esta orden de entrega"},
                        Caso{"MX", "Seguro desea emitir esta nota de remisión"},
                        Caso{"DO", "Seguro desea emitir esta nota de entrega"},
                        Caso{"CO", "Seguro desea emitir esta nota de entrega"},
                        Caso{"PA", "Seguro desea emitir esta nota de entrega"}}) {
    compania.pais = QString::fromLatin1(c.pais);
    MensajesGuionados m;
    m.responder(vb::Yes);
    EXPECT_TRUE(RegistroDocumentosVenta::ConfirmarEmision(1));
    EXPECT_EQ(m.ultima().texto, QString::fromUtf8(c.texto)) << c.pais;
  }
}

TEST(PreguntasDocumentos, ElAvisoDeCFDINoConfigurado) {
  MensajesGuionados m;
  m.responder(vb::OK);
  ConsultasDocumentosVenta::AvisarCFDINoConfigurado();
  ASSERT_EQ(m.preguntas().size(), 1u);
  EXPECT_EQ(m.ultima().titulo, QStringLiteral("No se ha configurado la emisión del CFDI en este equipo"));
  EXPECT_EQ(m.ultima().estilo, vb::Exclamation);
  const QStringList partes = m.ultima().texto.split(u'\n');
  ASSERT_EQ(partes.size(), 5);
  EXPECT_TRUE(partes[1].isEmpty());
  EXPECT_TRUE(partes[3].isEmpty());
  EXPECT_TRUE(partes[4].startsWith(u'"') && partes[4].endsWith(u'"')) << partes[4].toStdString();
}

// The tills tell the delivery note before the charge as the office does:
// only a Mexican company without the fiscal issue here, only for a sale
// (a return is its credit note), with Cancel giving the sale up.
TEST(PreguntasDocumentos, LaCajaAvisaLaNotaDeRemisionAntesDelCobroSoloParaUnaVenta) {
  struct Rutas : IRutasEmisionFactura {
    bool fiscal = false;
    bool ImpresoraFiscalHabilitada() override { return fiscal; }
  };
  struct Caso {
    const char* pais;
    bool fiscal;
    bool devolucion;
    bool aviso;
  };
  const Caso casos[] = {{"MX", false, false, true}, {"MX", false, true, false}, {"MX", true, false, false},
                        {"VE", false, false, false}, {"DO", false, false, false}, {"CO", false, false, false},
                        {"PA", false, false, false}};
  PaisDePrueba pais;
  auto rutas = std::make_shared<Rutas>();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + (c.fiscal ? " fiscal" : "") + (c.devolucion ? " return" : ""));
    pais.pais = QString::fromLatin1(c.pais);
    rutas->fiscal = c.fiscal;
    for (const int r : {int(vb::OK), int(vb::Cancel)}) {
      MensajesGuionados m;
      m.responder(r);
      const bool sigue = ConsultasDocumentosVenta::AvisarAntesDelCobroEnCaja(c.devolucion, rutas);
      ASSERT_EQ(m.preguntas().size(), c.aviso ? 1u : 0u);
      EXPECT_EQ(sigue, !c.aviso || r == vb::OK);
      if (!c.aviso) continue;
      EXPECT_EQ(m.ultima().titulo, QStringLiteral("No se ha configurado la emisión del CFDI en este equipo"));
      EXPECT_EQ(m.ultima().estilo, int(vb::OKCancel | vb::Exclamation));
    }
  }
}

}  // namespace
