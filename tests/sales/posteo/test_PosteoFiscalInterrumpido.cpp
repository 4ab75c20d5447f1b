// A till with a fiscal printer killed (kill -9) between the commit of a
// sale and the registration of its fiscal document, on each engine: right
// after the commit, before anything was printed, and after the printer
// printed but before its number was kept. The next opening of the till
// finds the sale, tells the cashier and completes it: one sale, its stock
// and its payment moved once, one fiscal document, printed once. Without a
// fiscal printer the number is the posting's own and nothing is left.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QSqlDatabase>

#include <functional>
#include <memory>
#include <optional>

#include "../fiscal/PruebaEmisionFiscal.h"
#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "EstacionMatable.h"
#include "PruebaPosteo.h"
#include "ServidorMariaDB.h"
#include "fiscal/EmisionesPendientesVenta.h"
#include "fiscal/ImpresionVentaFiscal.h"

namespace {

using Paso = PosteoVenta::Paso;

const QString kCaja = QStringLiteral("{CAJA-1}");

class PosteoFiscalInterrumpido : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 100 WHERE idItem IN ('A', 'Y') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
    // The printer's counters as its last registered document left them.
    sql(QStringLiteral("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero) VALUES ('IF-01', 0, 100)"));
    sql(QStringLiteral("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero) VALUES ('IF-01', 6, 100)"));
    if (motor() != MotorPrueba::MariaDB) return;
    // On the server the tills work under the daily login the server set-up
    // makes (rows only), as a shop's do; the fixture's own connection only
    // prepares and looks.
    auto& servidor = ServidorMariaDB::compartido();
    login_ = QStringLiteral("caja_fiscal_%1").arg(getpid());
    QString error;
    ASSERT_TRUE(CuentaDiaria::Crear(db(), db().databaseName(), login_, QStringLiteral("clave"),
                                    QStringLiteral("localhost"), &error))
        << error.toStdString();
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    c.establecer(QStringLiteral("Socket"), servidor.socket());
    c.establecer(QStringLiteral("User ID"), login_);
    c.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
    c.establecer(QStringLiteral("Database"), db().databaseName());
    diaria_ = c.texto();
    QSqlDatabase q;
    QSqlError e;
    ASSERT_TRUE(AperturaConexion::abrir(q, QStringLiteral("caja_diaria"), diaria_, &e))
        << AperturaConexion::textoError(e).toStdString();
    ASSERT_FALSE(CuentaDiaria::EsAdministrador(q));
    cajaDiaria_ = std::make_unique<clsDB>();
    cajaDiaria_->Conexion(q);
    caja_ = cajaDiaria_.get();
  }
  void TearDown() override {
    if (!login_.isEmpty()) {
      caja_ = &db_;
      cajaDiaria_.reset();
      QSqlDatabase::removeDatabase(QStringLiteral("caja_diaria"));
      sql(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(login_));
      for (const QString& h : CuentaDiaria::HostsRespaldo())
        sql(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(CuentaDiaria::LoginRespaldo(login_), h));
    }
    PruebaPosteo::TearDown();
  }

  // A station's connection to work on: in a child process, its own one
  // (under the daily login on the server).
  bool enEstacion(clsDB& dada, const std::function<void(clsDB&)>& cuerpo) {
    if (diaria_.isEmpty()) {
      cuerpo(dada);
      return true;
    }
    QSqlDatabase q;
    if (!AperturaConexion::abrir(q, QStringLiteral("estacion_diaria"), diaria_)) return false;
    clsDB db;
    db.Conexion(q);
    cuerpo(db);
    return true;
  }

  // The posting of this till, which prints on a fiscal printer, asked to
  // give the sale its document.
  std::unique_ptr<PosteoVenta> posteoCaja(clsDB& db) {
    auto p = posteo(db);
    p->ImpresoraFiscalHabilitada = [] { return true; };
    p->Estacion = kCaja;
    return p;
  }
  SolicitudPosteoVenta ventaConDocumento() {
    SolicitudPosteoVenta s = venta();
    s.NumerarDocumento = true;
    return s;
  }
  // The window's issue right after the save, on the till's printer.
  bool emitir(clsDB& db, qint32 idVenta, std::shared_ptr<ImpresoraGrabada> impresora) {
    ImpresionVentaFiscal i(db, std::move(impresora), registro_, entorno_);
    i.Esperar = [](int) {};
    return i.ImprimirVentaFiscal(idVenta);
  }
  // The opening of the till after its station stopped.
  qint32 abrirCaja() {
    EmisionesPendientesVenta e(*caja_, impresora_, registro_, entorno_);
    e.ImpresoraFiscalHabilitada = [] { return true; };
    e.Esperar = [](int) {};
    return e.Completar(kCaja);
  }
  qint32 venta1() { return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt(); }

  QString login_, diaria_;
  std::unique_ptr<clsDB> cajaDiaria_;
  // The till's connection: the fixture's own on the embedded engine.
  clsDB* caja_ = &db_;

  std::shared_ptr<EntornoConDerechos> entorno_ = std::make_shared<EntornoConDerechos>();
  std::shared_ptr<ImpresoraGrabada> impresora_ = std::make_shared<ImpresoraGrabada>();
  std::shared_ptr<RegistroGrabado> registro_ = std::make_shared<RegistroGrabado>();
};

TEST_P(PosteoFiscalInterrumpido, LaCajaAbiertaDeNuevoCompletaLaVentaSinImprimirDosVeces) {
  struct Caso {
    const char* nombre;
    bool imprimioAntes;  // the printer printed it before the kill
    size_t impresos;     // prints when the till opens again
  };
  const Caso casos[] = {
      {"matada tras confirmar la venta: se imprime al abrir", false, 1},
      {"matada tras imprimir, antes de registrar: se registra sin imprimir", true, 0},
  };
  qint32 numero = 100;
  int realizadas = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const double a = stock("A"), y = stock("Y");
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& dada, const std::function<void()>& detenerse) {
      enEstacion(dada, [&](clsDB& db) {
        auto p = posteoCaja(db);
        // Killed right after the commit, or once the printer printed.
        if (!c.imprimioAntes) {
          p->AlPaso = [&](Paso x) {
            if (x == Paso::Confirmado) detenerse();
            return true;
          };
        }
        const ResultadoPosteoVenta r = p->GuardarVenta(ventaConDocumento(), nullptr);
        if (!r.Guardado) return;
        auto impresora = std::make_shared<ImpresoraGrabada>();
        impresora->ultimo = numero;
        impresora->alImprimir = detenerse;
        emitir(db, r.Encabezado.idVenta, impresora);
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    ++realizadas;
    ++numero;
    const qint32 id = venta1();
    // What the dead station left: the sale whole, without its document.
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), realizadas);
    EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1").arg(id)), 0);
    EXPECT_EQ(cuantos(QStringLiteral("DocumentosFiscalesPendientes WHERE idVenta = %1").arg(id)), 1);

    mensajes_.limpiar();
    impresora_->impresos.clear();
    impresora_->ultimo = c.imprimioAntes ? numero : numero - 1;
    EXPECT_EQ(abrirCaja(), 1);
    EXPECT_EQ(impresora_->impresos.size(), c.impresos);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.preguntas().front().texto,
              QStringLiteral("La venta %1 quedó guardada sin su documento fiscal: el programa se cerró antes de "
                             "registrarlo.\nSe emite ahora en la impresora fiscal.")
                  .arg(id));
    EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1").arg(id)), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(id)).toInt(), numero);
    EXPECT_EQ(cuantos(QStringLiteral("DocumentosFiscalesPendientes")), 0);
    // The sale's stock and payment moved once, by the dead station.
    EXPECT_EQ(stock("A"), a - 2);
    EXPECT_EQ(stock("Y"), y - 1);
    EXPECT_EQ(cuantos(QStringLiteral("PagosPrueba WHERE idVenta = %1").arg(id)), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta = %1").arg(id)).toString(),
              valor(QStringLiteral("SELECT GranTotal FROM Ventas WHERE idVenta = %1").arg(id)).toString());

    // Opened once more: nothing is left to tell or to print.
    mensajes_.limpiar();
    impresora_->impresos.clear();
    EXPECT_EQ(abrirCaja(), 0);
    EXPECT_TRUE(impresora_->impresos.empty());
    EXPECT_TRUE(mensajes_.preguntas().empty());
    EXPECT_EQ(cuantos(QStringLiteral("Documentos WHERE idVenta = %1").arg(id)), 1);
    if (HasFailure()) return;
  }
}

// A station that did not stop leaves nothing for the next opening: the
// sale it issued, nor the one whose issue it declined (the cashier was
// told then); and a posting that rolls back owes nothing.
TEST_P(PosteoFiscalInterrumpido, SinInterrupcionNadaQuedaPendiente) {
  struct Caso {
    const char* nombre;
    bool emite;
    std::optional<Paso> falla;
  };
  const Caso casos[] = {
      {"emitida tras guardar", true, std::nullopt},
      {"sin emitir por decisión del cajero", false, std::nullopt},
      {"la transacción se deshace", false, Paso::Documento},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto p = posteoCaja(*caja_);
    if (c.falla) p->AlPaso = [&](Paso x) { return x != *c.falla; };
    const ResultadoPosteoVenta r = p->GuardarVenta(ventaConDocumento(), nullptr);
    ASSERT_EQ(r.Guardado, !c.falla) << r.Motivo.toStdString();
    if (r.Guardado) {
      EXPECT_EQ(cuantos(QStringLiteral("DocumentosFiscalesPendientes WHERE idVenta = %1 AND NumeroFiscal = -2")
                            .arg(r.Encabezado.idVenta)),
                1);
      if (c.emite) EXPECT_TRUE(emitir(*caja_, r.Encabezado.idVenta, impresora_));
      p->DocumentoFiscalAtendido(r.Encabezado.idVenta);
    }
    EXPECT_EQ(cuantos(QStringLiteral("DocumentosFiscalesPendientes")), 0);
    mensajes_.limpiar();
    impresora_->impresos.clear();
    EXPECT_EQ(abrirCaja(), 0);
    EXPECT_TRUE(impresora_->impresos.empty());
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
}

// Without a fiscal printer the system series numbers the sale inside its
// own transaction: a station killed right after the commit leaves the sale
// with its number, and nothing for the next opening of the till.
TEST_P(PosteoFiscalInterrumpido, SinImpresoraFiscalElNumeroQuedaConLaVenta) {
  sql(QStringLiteral("DELETE FROM Correlativo"));
  sql(QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, Manual, "
                     "RequiereControl) VALUES (0, 'DEF', 'DEF', 'DEF', 1, 0, 0)"));
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& dada, const std::function<void()>& detenerse) {
    enEstacion(dada, [&](clsDB& db) {
      auto p = posteoCaja(db);
      p->ImpresoraFiscalHabilitada = [] { return false; };
      p->AlPaso = [&](Paso x) {
        if (x == Paso::Confirmado) detenerse();
        return true;
      };
      p->GuardarVenta(ventaConDocumento(), nullptr);
    });
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());
  const qint32 id = venta1();
  EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1 AND Tipo = 0").arg(id)).toInt(), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Documentos")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("DocumentosFiscalesPendientes")), 0);
  EXPECT_EQ(abrirCaja(), 0);
  EXPECT_TRUE(impresora_->impresos.empty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PosteoFiscalInterrumpido);
