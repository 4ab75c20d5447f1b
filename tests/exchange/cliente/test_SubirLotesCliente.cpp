// The lot upload of the client against the stand-in of the service: the
// closed lots of its company and branch posted oldest first, each in the
// request the client posts, with its documents and their items' blocks; the
// master tables only until the service accepted a lot; the open lot never;
// and the service's word that it has a lot already, which marks that lot
// alone and keeps it from being sent. A service that reads what it is
// sent before it answers gets every lot once: when the person accepts its
// certificate in the middle of the upload, and when an upload it read is
// tried again because its answer was lost.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>

#include <pugixml.hpp>

#include "PruebaCliente.h"
#include "archivos/FileTool.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/LoteTransporte.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {

const QString kDisponible = QStringLiteral("ACL_LoteDisponible_Inventario");
const QString kSubir = QStringLiteral("ACL_SubirLote_Inventario");

class SubirLotesCliente : public PruebaCliente {
 protected:
  void SetUp() override {
    PruebaCliente::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('I1', 'Artículo uno')"));
  }
  qint64 insertar(const QString& s) {
    QSqlQuery q(conexion_);
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.lastInsertId().toLongLong();
  }
  // `n` closed lots of DEF/DEF, one sale of item I1 each; their numbers.
  QList<qint32> lotesCerrados(int n) {
    QList<qint32> r;
    for (int i = 0; i < n; ++i) {
      const qint32 lote = LoteTransporte::ObtenerLoteAbierto(punto_, punto_.Sintaxis(), QStringLiteral("DEF"),
                                                             QStringLiteral("DEF"));
      const qint64 venta =
          insertar(QStringLiteral("INSERT INTO Ventas (idCliente, idLoteTransporte) VALUES ('DEF', %1)").arg(lote));
      insertar(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idVenta, Fecha) VALUES ('I1', %1, "
                              "'2026-03-01 10:00:00')")
                   .arg(venta));
      ventas_[lote] = venta;
      r << lote;
      LoteTransporte::AbrirNuevoLote(punto_, punto_.Sintaxis(), QStringLiteral("DEF"), QStringLiteral("DEF"));
    }
    return r;
  }
  qint64 numero(const QString& s) const { return valor(s).toLongLong(); }
  bool procesado(qint32 lote) const {
    return numero(QStringLiteral("SELECT Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = %1").arg(lote)) ==
           1;
  }
  // A client whose master tables are a marker group, counted.
  std::unique_ptr<clsConexionVWEB> clienteConMaestros() {
    auto k = cliente();
    k->EstablecerFuenteDatosMaestros([this](DocumentoSolicitud& d) {
      ++maestros_;
      d.AgregarGrupo(d.Predata(), QStringLiteral("maestrosDePrueba"));
      return true;
    });
    return k;
  }
  struct Post {
    QString funcion;
    qint32 lote;
    bool maestros;
  };
  QList<Post> posts(qsizetype desde = 0) const {
    QList<Post> r;
    for (qsizetype i = desde; i < servicio_->Recibidas().size(); ++i) {
      const auto& x = servicio_->Recibidas()[i];
      r << Post{x.Funcion(), x.encabezado.value(QStringLiteral("lote")).toInt(), x.xml.contains("maestrosDePrueba")};
    }
    return r;
  }
  static QByteArray YaEnviado(qint64 lote) { return ServicioNubeDePrueba::LoteYaRecibido(lote); }
  // Every lot the client said it delivered ("Lote #n transmitido OK") is one
  // the service read, and the service read each of `lotes` once.
  void cadaLoteLeidoUnaVez(const QList<qint32>& lotes) const {
    QMap<qint32, int> esperados;
    for (const qint32 l : lotes) esperados[l] = 1;
    EXPECT_EQ(servicio_->LotesLeidos(), esperados);
    static const QRegularExpression transmitido(QStringLiteral("^Lote #(\\d+) transmitido OK$"));
    for (const QString& e : eventos_) {
      const QRegularExpressionMatch m = transmitido.match(e);
      if (m.hasMatch()) EXPECT_TRUE(servicio_->LotesLeidos().contains(m.captured(1).toInt())) << e.toStdString();
    }
    for (const qint32 l : lotes) EXPECT_TRUE(procesado(l)) << l;
  }

  QMap<qint32, qint64> ventas_;
  int maestros_ = 0;
};

TEST_P(SubirLotesCliente, LosLotesCerradosVanDelMasViejoAlMasNuevoConLosMaestrosHastaElPrimeroAceptado) {
  const QList<qint32> lotes = lotesCerrados(3);
  const qint32 abierto =
      LoteTransporte::ObtenerLoteAbierto(punto_, punto_.Sintaxis(), QStringLiteral("DEF"), QStringLiteral("DEF"));
  insertar(QStringLiteral("INSERT INTO Ventas (idCliente, idLoteTransporte) VALUES ('DEF', %1)").arg(abierto));
  // The first lot's content is refused once: the attempt ends there.
  servicio_->Encolar(200, Acuse());
  servicio_->Encolar(500, Rechazo());
  auto k = clienteConMaestros();
  QSignalSpy cambios(k.get(), &clsConexionVWEB::LoteCambiado);
  EXPECT_FALSE(k->DatosMaestrosEnviados());
  EXPECT_TRUE(k->SubirLotes());
  EXPECT_TRUE(k->DatosMaestrosEnviados());

  const QList<Post> p = posts();
  const QList<std::tuple<QString, qint32, bool>> esperados = {
      {kDisponible, lotes[0], false}, {kSubir, lotes[0], true},   // refused
      {kDisponible, lotes[0], false}, {kSubir, lotes[0], true},   // again, masters again
      {kDisponible, lotes[1], false}, {kSubir, lotes[1], false},  // accepted before: no masters
      {kDisponible, lotes[2], false}, {kSubir, lotes[2], false},
  };
  ASSERT_EQ(p.size(), esperados.size());
  for (qsizetype i = 0; i < p.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p[i].funcion, std::get<0>(esperados[i]));
    EXPECT_EQ(p[i].lote, std::get<1>(esperados[i]));
    EXPECT_EQ(p[i].maestros, std::get<2>(esperados[i]));
    EXPECT_TRUE(servicio_->Recibidas()[i].claveOK) << servicio_->Recibidas()[i].error.toStdString();
  }
  for (const qint32 l : lotes) EXPECT_TRUE(procesado(l)) << l;
  EXPECT_FALSE(procesado(abierto));
  EXPECT_EQ(maestros_, 2);

  // Each lot request carries its own sale and its item's block.
  const auto& subida = servicio_->Recibidas()[5];
  pugi::xml_document d;
  ASSERT_TRUE(d.load_buffer(subida.xml.constData(), static_cast<size_t>(subida.xml.size())));
  const pugi::xml_node raiz = d.document_element();
  const pugi::xml_node venta = raiz.child("contenido").child("Venta");
  ASSERT_TRUE(venta);
  EXPECT_EQ(QByteArray(venta.attribute("id").value()), QByteArray::number(ventas_[lotes[1]]));
  EXPECT_FALSE(venta.next_sibling("Venta"));
  bool item = false;
  for (pugi::xml_node e : raiz.child("predata").children("Elemento"))
    item = item || (QByteArray(e.attribute("Nombre").value()) == "ItemsPto" &&
                    QByteArray(e.child_value("idItem")) == "I1");
  EXPECT_TRUE(item) << subida.xml.toStdString();

  QList<qint32> vistos;
  for (const auto& c : cambios) vistos << c[0].toInt();
  EXPECT_EQ(vistos, (QList<qint32>{lotes[0], 0, lotes[0], 0, lotes[1], 0, lotes[2], 0}));
  EXPECT_TRUE(eventos_.contains(QStringLiteral("Subida de lotes abortada ( Intento 1)")));

  // Later lots of the same company go without the masters; a company set
  // again sends them again.
  const qsizetype antes = servicio_->Recibidas().size();
  const QList<qint32> mas = lotesCerrados(1);
  EXPECT_TRUE(k->SubirLotes());
  ASSERT_EQ(posts(antes).size(), 2);
  EXPECT_FALSE(posts(antes)[1].maestros);
  k->EstablecerCompaniaVWEB(QStringLiteral("DEF"), QStringLiteral("DEF"), inventario_);
  const qsizetype luego = servicio_->Recibidas().size();
  lotesCerrados(1);
  EXPECT_TRUE(k->SubirLotes());
  ASSERT_EQ(posts(luego).size(), 2);
  EXPECT_TRUE(posts(luego)[1].maestros);
}

TEST_P(SubirLotesCliente, ElServicioQueYaTieneUnLoteSoloMarcaEseLoteDelPunto) {
  const QList<qint32> lotes = lotesCerrados(2);
  const qint64 ajeno = insertar(QStringLiteral(
      "INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania, Cerrado) VALUES ('DEF', 'S2', 1)"));
  const struct {
    const char* caso;
    bool propio;
  } casos[] = {{"own lot", true}, {"another branch's lot", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("UPDATE LoteTransporteSubida SET Procesado = 0, FechaInicioProceso = NULL, FechaFinProceso = "
                       "NULL"));
    const qsizetype antes = servicio_->Recibidas().size();
    servicio_->Encolar(200, YaEnviado(c.propio ? lotes[0] : ajeno));
    eventos_.clear();
    auto k = clienteConMaestros();
    EXPECT_TRUE(k->SubirLotes());
    const QList<Post> p = posts(antes);
    QStringList vistos;
    for (const Post& x : p) vistos << x.funcion + QLatin1Char('/') + QString::number(x.lote);
    const QString d0 = kDisponible + QLatin1Char('/') + QString::number(lotes[0]);
    const QString s0 = kSubir + QLatin1Char('/') + QString::number(lotes[0]);
    const QString d1 = kDisponible + QLatin1Char('/') + QString::number(lotes[1]);
    const QString s1 = kSubir + QLatin1Char('/') + QString::number(lotes[1]);
    if (c.propio) {
      // Marked by the answer, never sent; its start stays empty.
      EXPECT_EQ(vistos, (QStringList{d0, d1, s1}));
      EXPECT_TRUE(eventos_.contains(QStringLiteral("Servidor reporta que el lote %1 ya fue enviado").arg(lotes[0])));
      EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idLoteTransporte = %1 AND "
                                      "FechaInicioProceso IS NULL AND FechaFinProceso IS NOT NULL")
                           .arg(lotes[0])),
                1);
      // The master tables went with the first lot accepted.
      EXPECT_TRUE(p.last().maestros);
    } else {
      // The answer about someone else's lot fails this lot's attempt; the
      // next attempt sends it.
      EXPECT_EQ(vistos, (QStringList{d0, d0, s0, d1, s1}));
      EXPECT_TRUE(eventos_.contains(QStringLiteral("Subida de lotes abortada ( Intento 1)")));
    }
    for (const qint32 l : lotes) EXPECT_TRUE(procesado(l)) << l;
    EXPECT_EQ(numero(QStringLiteral("SELECT Procesado FROM LoteTransporteSubida WHERE idLoteTransporte = %1")
                         .arg(ajeno)),
              0);
  }
}

TEST_P(SubirLotesCliente, UnLoteQueNoSeEntregaDejaLaSubidaEnFalso) {
  const QList<qint32> lotes = lotesCerrados(2);
  servicio_->predeterminada = ServicioNubeDePrueba::Guion{500, Rechazo()};
  auto k = clienteConMaestros();
  EXPECT_FALSE(k->SubirLotes());
  // Twenty attempts, each ended by the first lot's availability question.
  const QList<Post> p = posts();
  EXPECT_EQ(p.size(), 20);
  for (const Post& x : p) EXPECT_EQ(x.lote, lotes[0]);
  for (const qint32 l : lotes) EXPECT_FALSE(procesado(l));
  EXPECT_FALSE(k->DatosMaestrosEnviados());
  EXPECT_TRUE(eventos_.contains(QStringLiteral("Subida de lotes abortada ( Intento 20)")));
}

// The service renews its certificate while the lots go up: the second
// lot's upload meets a certificate nobody trusts yet, the person is shown it
// and accepts it, and that upload is sent again. What is sent again is the
// request the service would have had, in one envelope: a service that reads
// before it answers takes it, and one that acknowledges whatever it gets
// does not acknowledge a lot it could not read.
TEST_P(SubirLotesCliente, UnCertificadoAceptadoAMitadDeLaSubidaEntregaCadaLoteUnaVez) {
  const struct {
    const char* caso;
    bool estricto;
  } casos[] = {{"a service that refuses what it cannot read", true},
               {"a service that acknowledges before reading", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    NuevoServicio();
    servicio_->predeterminada = ServicioNubeDePrueba::Guion{200, Acuse()};
    servicio_->estricto = c.estricto;
    eventos_.clear();
    const QList<qint32> lotes = lotesCerrados(3);
    bool renovado = false;
    servicio_->alRecibir = [&](const ServicioNubeDePrueba::Recibida& r) {
      if (!renovado && r.Funcion() == kDisponible && r.Lote() == lotes[1]) {
        renovado = true;
        servicio_->RenovarCertificado();
      }
    };
    const auto pregunta = std::make_shared<AceptaCertificados>();
    RegistroServicios::Instalar<ServiciosCertificado>(pregunta);
    auto k = clienteConMaestros();
    EXPECT_TRUE(k->SubirLotes()) << eventos_.join(u'\n').toStdString();
    RegistroServicios::Retirar<ServiciosCertificado>();
    EXPECT_TRUE(renovado);
    EXPECT_EQ(pregunta->vistas.size(), 1) << pregunta->vistas.join(u'\n').toStdString();
    for (const auto& x : servicio_->Recibidas())
      EXPECT_TRUE(x.Leida()) << x.Funcion().toStdString() << ": " << x.error.toStdString();
    EXPECT_FALSE(eventos_.join(u'\n').contains(QStringLiteral("ERROR en trasmisión")))
        << eventos_.join(u'\n').toStdString();
    cadaLoteLeidoUnaVez(lotes);
  }
}

// The service reads a lot's upload and its answer never reaches the point
// (the connection drops, or it fails after taking the lot): the next
// attempt asks whether it has the lot, the service says it does, and the
// lot is marked without being sent a second time.
TEST_P(SubirLotesCliente, UnLoteCuyaSubidaSeReintentaLlegaUnaVez) {
  ASSERT_TRUE(ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                        FileTool::kProductoPredeterminado, QStringLiteral("Internet"),
                                                        QStringLiteral("TiempoEsperaSegundos"), 1, eNumerico));
  ServicioNubeDePrueba::Guion sinRespuesta;
  sinRespuesta.mudo = true;
  const struct {
    const char* caso;
    ServicioNubeDePrueba::Guion perdida;
  } casos[] = {{"no answer", sinRespuesta}, {"a failure after reading it", {500, Rechazo()}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    NuevoServicio();
    servicio_->predeterminada = ServicioNubeDePrueba::Guion{200, Acuse()};
    servicio_->estricto = true;
    eventos_.clear();
    const QList<qint32> lotes = lotesCerrados(2);
    servicio_->Encolar(200, Acuse());
    servicio_->Encolar(c.perdida);
    auto k = clienteConMaestros();
    k->EstablecerEspera([](int) {});
    EXPECT_TRUE(k->SubirLotes()) << eventos_.join(u'\n').toStdString();
    EXPECT_TRUE(eventos_.contains(QStringLiteral("Servidor reporta que el lote %1 ya fue enviado").arg(lotes[0])))
        << eventos_.join(u'\n').toStdString();
    cadaLoteLeidoUnaVez(lotes);
  }
}

VELMORA_EN_CADA_MOTOR(SubirLotesCliente);

}  // namespace
