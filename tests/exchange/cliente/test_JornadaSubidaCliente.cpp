// A shop's day as the service receives it, on each engine: cash sales
// posted by the sale's own posting with the real cash box, a sale only
// saved and one realised later, a goods entry and a transfer, all in the
// branch's open lot; the lot closed and uploaded by the exchange client to
// the stand-in of the service, which goes away while the lot is being
// prepared and comes back. Every realised document of the day arrives once,
// in the one upload the service answered; the sale never realised does not.
#include <gtest/gtest.h>

#include <QMap>

#include <pugixml.hpp>

#include "../../sales/posteo/PruebaPosteo.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "ServicioNubeDePrueba.h"
#include "caja/CacheCaja.h"
#include "estacion/InstanciaDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/LoteTransporte.h"
#include "intercambio/ServiciosNubeCliente.h"
#include "intercambio/SubidaLotes.h"
#include "intercambio/clsConexionVWEB.h"
#include "intercambio/clsConexionVWEBXML.h"
#include "posteo/CobroPosteoVenta.h"
#include "IdentificadoresReales.h"

namespace {

const QString kSubir = QStringLiteral("ACL_SubirLote_Inventario");

class JornadaSubida : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.ErroresSinMostrar(true);
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 1000 WHERE idItem IN ('A', 'Y') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    // The lot every document of the branch is stamped with: the exchange
    // client's own.
    contexto_.LoteAbierto = [this](clsDB& db, const QString& c, const QString& s) {
      return nube_.ObtenerLoteAbierto(db, c, s);
    };
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto, "
                       "Entrada) VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0, 1)"));
    PrestarServicio<ICobroPosteoVenta>(&caja_);
    ASSERT_TRUE(InstanciaDB::AsegurarInstanciaDB(db_));
    InstanciaDB::OlvidarInstanciaDB();
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
    servicio_->predeterminada = ServicioNubeDePrueba::Guion{200, ServicioNubeDePrueba::Respuesta(1, QStringLiteral("97"))};
  }
  void TearDown() override {
    confianza_.reset();
    servicio_.reset();
    PrestarServicio<ICobroPosteoVenta>(nullptr);
    PruebaPosteo::TearDown();
  }

  SesionCaja sesionCaja() {
    SesionCaja s;
    s.idEstacion = reales::Estacion(1);
    s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
    s.usuario = QStringLiteral("CAJERO");
    s.loteAbierto = [this](clsDB& db) { return nube_.ObtenerLoteAbierto(db, QStringLiteral("DEF"), QStringLiteral("DEF")); };
    return s;
  }

  std::unique_ptr<clsConexionVWEB> cliente() {
    ContextoConexionVWEB c;
    c.compania = c.sede = c.companiaActual = QStringLiteral("DEF");
    c.inventario = QStringLiteral("DEF");
    c.instanciaDB = valor(QStringLiteral("SELECT MIN(InstanciaDB) FROM InstanciaDB")).toString();
    c.major = 3;
    c.minor = 2;
    c.revision = 115;
    c.usuario = QStringLiteral("ANA");
    c.archivoLog = entorno_.ruta(QStringLiteral("VelmoraCloud_Log.txt"));
    auto k = std::make_unique<clsConexionVWEB>(db_, c);
    k->setServidor(servicio_->Servidor());
    k->setPuerto(servicio_->Puerto());
    k->EstablecerCompaniaVWEB(QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF"));
    QObject::connect(k.get(), &clsConexionVWEB::NuevoEventoString, [this](const QString& t) { eventos_ << t; });
    return k;
  }
  qint32 loteAbierto() { return nube_.ObtenerLoteAbierto(db_, QStringLiteral("DEF"), QStringLiteral("DEF")); }
  qint64 insertar(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.lastInsertId().toLongLong();
  }

  ServiciosNubeCliente nube_;
  CacheCaja cache_;
  CobroPosteoVenta caja_{[this] { return sesionCaja(); }, cache_};
  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
  QStringList eventos_;
};

TEST_P(JornadaSubida, CadaDocumentoDelDiaLlegaUnaVezAlServicio) {
  const qint32 lote = loteAbierto();
  ASSERT_GT(lote, 0);
  // Two cash sales, one saved and realised later, one only saved.
  QList<qint64> realizadas;
  for (int i = 0; i < 2; ++i) {
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(venta(), nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    realizadas << r.Encabezado.idVenta;
  }
  const SolicitudPosteoVenta luego = guardada();
  const ResultadoPosteoVenta r3 = posteo(db_)->GuardarVenta(luego, nullptr);
  ASSERT_TRUE(r3.Guardado) << r3.Motivo.toStdString();
  realizadas << luego.Encabezado.idVenta;
  SolicitudPosteoVenta soloGuardada = venta();
  soloGuardada.SoloGuardar = true;
  const ResultadoPosteoVenta r4 = posteo(db_)->GuardarVenta(soloGuardada, nullptr);
  ASSERT_TRUE(r4.Guardado) << r4.Motivo.toStdString();
  // A goods entry and a transfer of the day, stamped as their postings do.
  const qint64 entrada = insertar(
      QStringLiteral("INSERT INTO IngresoMercancia (idCompania, idSedeCompania, idLoteTransporte) VALUES ('DEF', "
                     "'DEF', %1)")
          .arg(lote));
  insertar(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idIngreso, Fecha) VALUES ('A', %1, "
                          "'2026-03-01 09:00:00')")
               .arg(entrada));
  const qint64 traslado = insertar(
      QStringLiteral("INSERT INTO TrasladoMercancia (idCompania, idSedeCompania, idLoteTransporte) VALUES ('DEF', "
                     "'DEF', %1)")
          .arg(lote));
  insertar(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idTraslado, Fecha) VALUES ('Y', %1, "
                          "'2026-03-01 18:00:00')")
               .arg(traslado));

  // Each realised sale, and the cash its payment put in the box, is in the
  // lot that was open when it was posted.
  for (const qint64 v : realizadas)
    EXPECT_EQ(valor(QStringLiteral("SELECT idLoteTransporte FROM Ventas WHERE idVenta = %1").arg(v)).toInt(), lote) << v;
  EXPECT_TRUE(valor(QStringLiteral("SELECT idLoteTransporte FROM Ventas WHERE idVenta = %1").arg(r4.Encabezado.idVenta))
                  .isNull());
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL AND idLoteTransporte = %1").arg(lote)),
            cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL")), 3);

  ASSERT_GT(LoteTransporte::AbrirNuevoLote(db_, db_.Sintaxis(), QStringLiteral("DEF"), QStringLiteral("DEF")), lote);

  // The service goes away while the lot is prepared and is back after the
  // upload's first pause.
  auto k = cliente();
  const qint32 cerrado = ServicioNubeDePrueba::PuertoCerrado();
  int preparaciones = 0;
  k->EstablecerFuenteDatosMaestros([&](DocumentoSolicitud&) {
    if (++preparaciones == 1 && k->SolicitudActual()) k->SolicitudActual()->Puerto = cerrado;
    return true;
  });
  QList<int> pausas;
  k->EstablecerEspera([&](int ms) { pausas << ms; });
  EXPECT_TRUE(k->SubirLotes()) << eventos_.join(u'\n').toStdString();
  EXPECT_EQ(pausas, QList<int>{SubidaLotes::kPausaInicialMs});
  EXPECT_TRUE(eventos_.contains(QStringLiteral("Subida de lotes abortada ( Intento 1)")));
  EXPECT_EQ(valor(QStringLiteral("SELECT Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = %1").arg(lote))
                .toInt(),
            1);
  EXPECT_EQ(k->Resumen().lotes, 1);

  // One upload reached the service: the day, each document once.
  QList<const ServicioNubeDePrueba::Recibida*> subidas;
  for (const auto& x : servicio_->Recibidas())
    if (x.Funcion() == kSubir) subidas << &x;
  ASSERT_EQ(subidas.size(), 1);
  EXPECT_EQ(subidas[0]->encabezado.value(QStringLiteral("lote")).toInt(), lote);
  pugi::xml_document d;
  ASSERT_TRUE(d.load_buffer(subidas[0]->xml.constData(), static_cast<size_t>(subidas[0]->xml.size())));
  QMap<QString, QList<qint64>> documentos;
  for (pugi::xml_node n = d.document_element().child("contenido").first_child(); n; n = n.next_sibling())
    documentos[QString::fromUtf8(n.name())] << QByteArray(n.attribute("id").value()).toLongLong();
  QList<qint64> ventas = documentos.value(QStringLiteral("Venta"));
  std::sort(ventas.begin(), ventas.end());
  EXPECT_EQ(ventas, realizadas);
  EXPECT_EQ(documentos.value(QStringLiteral("Entrada")), QList<qint64>{entrada});
  EXPECT_EQ(documentos.value(QStringLiteral("Traslado")), QList<qint64>{traslado});
  EXPECT_EQ(k->Resumen().documentos, 5);
  // Each sale carries its lines and taxes.
  for (pugi::xml_node n = d.document_element().child("contenido").child("Venta"); n; n = n.next_sibling("Venta")) {
    EXPECT_TRUE(n.child("Renglones").child("RenglonMI")) << n.attribute("id").value();
    EXPECT_TRUE(n.child("Impuestos")) << n.attribute("id").value();
  }

  // Delivered once: nothing goes again.
  const qsizetype antes = servicio_->Recibidas().size();
  EXPECT_TRUE(k->SubirLotes());
  EXPECT_EQ(servicio_->Recibidas().size(), antes);
}

VELMORA_EN_CADA_MOTOR(JornadaSubida);

}  // namespace
