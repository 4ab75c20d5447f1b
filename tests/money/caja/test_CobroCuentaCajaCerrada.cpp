// Charging a table's account at the touch till with the register closed
// (offscreen, each engine): the till holds the program, so the register's
// opening is offered there. Declined or cancelled, nothing is written and
// the account stays as it was; opened, the charge goes on to the cash.
#include <gtest/gtest.h>

#include <QPushButton>

#include "../../sales/touchui/PruebaPos03.h"
#include "DialogosGrabados.h"
#include "MensajesConTransaccion.h"
#include "MensajesGuionados.h"
#include "ServiciosCaja.h"
#include "ServiciosCompania.h"
#include "caja/ServiciosCajaApertura.h"
#include "caja/ServiciosCajaVentas.h"
#include "caja/SesionCaja.h"
#include "venta/ServiciosValidacionVentaDelegada.h"
#include "venta/ValidacionVentaAplicacion.h"
#include "venta/clsRegistroVenta.h"
#include "IdentificadoresReales.h"

namespace {

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.Inv = QStringLiteral("DEF");
    return d;
  }
};

// The program's validation services, with the quick cash prompt kept: the
// cashier closes it, so a charge that got there stores nothing. The shop
// sells without tax as agreed (its question is not what is tried here).
class EfectivoGrabado : public ServiciosValidacionVentaDelegada {
 public:
  using ServiciosValidacionVentaDelegada::ServiciosValidacionVentaDelegada;
  bool VentaSinImpuestoOK() override { return true; }
  // A stored account has nothing paid on it yet.
  std::optional<Monto> MontoPagadoVenta(qint32, QString&) override { return Monto(); }
  bool CajaRecibeEfectivo() override { return true; }
  bool ClienteTieneEsquemaRetencion(const QString&) override { return false; }
  bool PedirEfectivo(const Monto& aPagar, Monto&, bool&) override {
    pedidos.push_back(aPagar);
    return false;
  }
  std::vector<Monto> pedidos;
};


}  // namespace

class CobroCuentaCajaCerrada : public PruebaPos03 {
 protected:
  void SetUp() override {
    PruebaPos03::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('MESERO1', 'MESERO1', 1)");
    sql("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('SALON', 2)");
    sql("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('M1', 'SALON', 'M1', 1)");
    sql("INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB-1', 'DEF')");
    sql("INSERT INTO Cajas (idCaja, Descripcion, CuentaBancariaEfectivo, RecibeEfectivo) VALUES ('C1', 'CAJA 1', "
        "'CB-1', 1)");
    sql(QStringLiteral("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre, idCaja) VALUES ('%1', 'ESTACION 1', 'C1')")
            .arg(reales::Estacion(1)));
    sesion_.idEstacion = reales::Estacion(1);
    sesion_.idCompania = QStringLiteral("DEF");
    sesion_.idSedeCompania = QStringLiteral("DEF");
    sesion_.usuario = QStringLiteral("CAJERO");
    sesion_.ahora = [] { return QDateTime(QDate(2026, 12, 28), QTime(9, 0)); };

    RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaDEF>());
    efectivo_ = std::make_shared<EfectivoGrabado>(
        std::make_shared<ValidacionVentaAplicacion>([this] { return &db_; }));
    RegistroServicios::Instalar<ServiciosValidacionVenta>(efectivo_);
    dialogos_ = std::make_shared<DialogosGrabados>(db_);
    const auto base = [this] { return &db_; };
    const auto sesion = [this] { return sesion_; };
    auto estado = std::make_shared<ServiciosCajaVentas>(std::make_shared<ServiciosCaja>(), base, sesion);
    RegistroServicios::Instalar<ServiciosCaja>(
        std::make_shared<ServiciosCajaApertura>(estado, base, sesion, dialogos_));
    entorno_->permisos.insert(481);
  }
  void TearDown() override {
    ventana_.reset();
    RegistroServicios::Retirar<ServiciosCaja>();
    RegistroServicios::Retirar<ServiciosValidacionVenta>();
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaPos03::TearDown();
  }
  // What a charge may write: the accounts, their lines, the register's
  // movements and state, the documents.
  QString huella() {
    QString h;
    clsRecordset rs;
    if (db_.AbrirRs(rs, QStringLiteral("SELECT idVenta, Mesa, VentaRealizada, Borrador, GranTotal FROM Ventas ORDER "
                                       "BY idVenta"))) {
      for (; !rs.Eof(); rs.MoveNext())
        for (int i = 0; i < 5; ++i) h += rs.Valor(i).toString() + u'|';
    }
    for (const char* t : {"MovimientoInventario_A", "MovimientoCaja", "Documentos"})
      h += QString::fromLatin1(t) + u'=' + valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)).toString();
    // The register's lock row may be made when its state is read; it must
    // not say open.
    return h + QStringLiteral(" abiertas=") +
           valor(QStringLiteral("SELECT COUNT(*) FROM CajasEstado WHERE Abierta <> 0")).toString();
  }
  int aperturas() {
    return valor(QStringLiteral("SELECT COUNT(*) FROM MovimientoCaja WHERE idOperacionCaja = 'APERTURA'")).toInt();
  }

  SesionCaja sesion_;
  std::shared_ptr<EfectivoGrabado> efectivo_;
  std::shared_ptr<DialogosGrabados> dialogos_;
};

TEST_P(CobroCuentaCajaCerrada, TheOpeningIsOfferedAtTheTillAndDeclinedLeavesTheTableAsItWas) {
  struct Caso {
    const char* nombre;
    bool guardada;                // the account was stored before (else new at the table)
    int respuesta;                // to the offer
    std::optional<Monto> fondo;   // typed at the opening; none: cancelled
    bool abierta;
  };
  const Caso casos[] = {
      {"a new account, the offer refused", false, vb::No, Monto(20), false},
      {"a new account, the opening cancelled", false, vb::Yes, std::nullopt, false},
      {"a new account, opened with 20", false, vb::Yes, Monto(20), true},
      {"a stored account, the offer refused", true, vb::No, Monto(20), false},
      {"a stored account, opened with 5", true, vb::Yes, Monto(5), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql("DELETE FROM MovimientoCaja");
    sql("DELETE FROM CajasEstado");
    qint32 id = 0;
    if (c.guardada) {
      sql("INSERT INTO Ventas (Ambiente, Mesa, idUsuario, idCliente, VentaRealizada, Anulado, Borrador, PuntoDeVenta, "
          "GranTotal) VALUES ('SALON', 'M1', 'MESERO1', 'C1', 0, 0, 1, 1, 0)");
      id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    }
    frmPos03& f = ventana();
    if (c.guardada)
      f.ModoRestaurant(1, QString(), QString(), QString(), id, false, QStringLiteral("C1"));
    else
      f.ModoRestaurant(0, QStringLiteral("SALON"), QStringLiteral("MESERO1"), QStringLiteral("M1"), 0, false,
                       QStringLiteral("C1"));
    f.BotonPresionado(boton("CAFE", 2));
    ASSERT_GE(f.Venta().Renglones().Renglones(), 1);
    const qint32 lineas = f.Venta().Renglones().Renglones();
    const QString antes = huella();
    MensajesConTransaccion m(db_);
    efectivo_->pedidos.clear();
    dialogos_->montos.clear();
    dialogos_->montos.push_back(c.fondo);
    dialogos_->preguntasMonto.clear();
    m.responder(c.respuesta);
    ASSERT_TRUE(f.bVenta_[0]->isEnabled());
    QTest::mouseClick(f.bVenta_[0], Qt::LeftButton);

    ASSERT_FALSE(m.preguntas().empty());
    const auto& oferta = m.preguntas().front();
    EXPECT_TRUE(oferta.texto.startsWith(
        QStringLiteral("Actualmente la caja está cerrada. ¿Desea realizar ahora la apertura de caja")))
        << oferta.texto.toStdString();
    EXPECT_EQ(oferta.texto.indexOf(QStringLiteral("Movimiento Caja")), -1) << "a window out of reach from the till";
    EXPECT_EQ(oferta.texto.indexOf(QStringLiteral("en espera")), -1);
    EXPECT_EQ(dialogos_->preguntasMonto.size(), c.respuesta == vb::Yes ? 1u : 0u);
    EXPECT_EQ(aperturas(), c.abierta ? 1 : 0);
    // Opened, the charge went on to the cash; else it stopped at once.
    EXPECT_EQ(efectivo_->pedidos.size(), c.abierta ? 1u : 0u);
    if (!c.abierta) EXPECT_EQ(huella(), antes);
    // The account is still on the till, as it was, to be charged again.
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.Venta().Renglones().Renglones(), lineas);
    EXPECT_EQ(f.MesaCuenta(), QStringLiteral("M1"));
    EXPECT_FALSE(dialogos_->enTransaccion) << "a question with a transaction open";
    for (bool t : m.enTransaccion) EXPECT_FALSE(t) << "a message with a transaction open";
    if (!c.abierta) EXPECT_EQ(m.preguntas().size(), 1u) << "declined, nothing more is said: " << m.ultima().texto.toStdString();
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
}

VELMORA_EN_CADA_MOTOR(CobroCuentaCajaCerrada);
