// A new sale validated from the office window (offscreen, each engine): two
// items paid with 20 in cash for 10.44. After "Transacción realizada con
// éxito" the window shows the stored sale again and, with the automatic
// invoice on, issues it and leaves the sale; the document that ran the
// validation must outlive both, even though the window replaces and then
// releases its sale in the middle of the call.
#include <gtest/gtest.h>

#include <QLabel>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QSqlError>
#include <QSqlQuery>

#include "PruebaVentaOficina.h"
#include "RegistroServicios.h"
#include "SeguridadOficinaPrueba.h"
#include "ServicioPrestado.h"
#include "opciones/enumIndiceOpcionesSistema.h"
#include "venta/IPosteoVenta.h"
#include "venta/ServiciosValidacionVenta.h"

namespace {

// While it lives, the C library fills every released block (glibc's
// perturbation byte).
struct LiberadaSobrescrita {
#ifdef __GLIBC__
  LiberadaSobrescrita() { mallopt(M_PERTURB, 0xA5); }
  ~LiberadaSobrescrita() { mallopt(M_PERTURB, 0); }
#endif
};

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// The installation with the invoice issued automatically after a sale.
class EntornoFacturaAutomatica : public EntornoOficinaPrueba {
 public:
  std::optional<qint32> NumeroOpcion(qint32 opcion) override {
    if (opcion == ePuntoDeVentaEmitirFacturaAutomaticamente && facturaAutomatica) return 1;
    return std::nullopt;
  }
  bool facturaAutomatica = true;
};

// An open cash box that takes cash; the cashier hands in `recibido`.
struct CajaEfectivo : ServiciosValidacionVenta {
  std::optional<Monto> MontoPagadoVenta(qint32, QString&) override { return Monto(); }
  std::optional<bool> EstadoCaja() override { return true; }
  bool CajaRecibeEfectivo() override { return true; }
  bool ClienteTieneEsquemaRetencion(const QString&) override { return false; }
  bool PedirEfectivo(const Monto& aPagar, Monto& r, bool& huboComa) override {
    pedido = aPagar;
    r = recibido;
    huboComa = false;
    return true;
  }
  bool PrecioPorDebajoDelCostoOK(clsRenglonFactura&) override { return true; }
  bool LoopSerialesValidados(clsRenglonFactura&) override { return true; }
  bool ActualizarAbonadosVenta(qint32, bool, qint32) override { return true; }
  bool EmitirDocumentoGarantia(qint32) override { return false; }
  Monto recibido = Monto(20);
  Monto pedido;
};

// Stores the sale and its lines as the posting would (validated, the
// walk-in customer at the station's company and branch), keeping the
// request.
struct PosteoQueGuarda : IPosteoVenta {
  clsDB* db = nullptr;
  const ServiciosSeguridad* seguridad = nullptr;
  std::vector<SolicitudPosteoVenta> solicitudes;
  ResultadoPosteoVenta GuardarVenta(const SolicitudPosteoVenta& s, IVentanaVenta*) override {
    solicitudes.push_back(s);
    ResultadoPosteoVenta r;
    QSqlQuery q(db->Conexion());
    q.prepare(QStringLiteral(
        "INSERT INTO Ventas (idCliente, idSede, idUsuario, idCompania, idSedeCompania, VentaRealizada, PuntoDeVenta, "
        "SubTotal, GranTotal, FechaCreacion, FechaValidacion, RealizadoPor, DescripcionModoPago) VALUES ('DEF', "
        "'DEF', 'DEF', ?, ?, 1, 0, ?, ?, '2026-01-01 10:00:00', '2026-01-01 10:05:00', 'CAJERO', 'Contado')"));
    q.addBindValue(seguridad->CodigoCompania());
    q.addBindValue(seguridad->SedeCompania());
    q.addBindValue(s.Encabezado.GranTotal.toStringFijo());
    q.addBindValue(s.Encabezado.GranTotal.toStringFijo());
    if (!q.exec()) {
      r.Motivo = q.lastError().text();
      return r;
    }
    QSqlQuery n(db->Conexion());
    if (!n.exec(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")) || !n.next()) return r;
    const qint32 id = n.value(0).toInt();
    for (const LineaVenta& l : s.Lineas) {
      QSqlQuery m(db->Conexion());
      m.prepare(QStringLiteral(
          "INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, idUnidad, PrecioUnitario, "
          "PrecioTotalNeto, Exento) VALUES (2, ?, ?, ?, 'DEF', ?, ?, 1)"));
      m.addBindValue(l.idItem);
      m.addBindValue(id);
      m.addBindValue(l.Cant.toStringFijo());
      m.addBindValue(l.PrecioUnitario.toStringFijo());
      m.addBindValue(l.PrecioTotalNeto.toStringFijo());
      if (!m.exec()) {
        r.Motivo = m.lastError().text();
        return r;
      }
    }
    r.Guardado = true;
    r.Encabezado = s.Encabezado;
    r.Encabezado.idVenta = id;
    r.Encabezado.VentaRealizada = true;
    r.Lineas = s.Lineas;
    return r;
  }
};

class frmVentaValidar : public PruebaVentaOficina {
 protected:
  void SetUp() override {
    PruebaVentaOficina::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    auto entorno = std::make_shared<EntornoFacturaAutomatica>();
    // Selling to and validating with the walk-in customer and salesperson.
    entorno->permisos.insert({168, 173, 289, 174});
    entorno_ = entorno;
    automatica_ = entorno.get();
    seguridad_.concedidos = {174};
    posteo_.db = &db_;
    posteo_.seguridad = &seguridad_;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<IPosteoVenta>(&posteo_);
    PrestarServicio<ServiciosValidacionVenta>(&caja_);
    for (const char* item : {"A", "B"}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'ITEM %1')")
                             .arg(QLatin1String(item))));
    }
  }
  void TearDown() override {
    ventana_.reset();
    PrestarServicio<ServiciosValidacionVenta>(nullptr);
    PrestarServicio<IPosteoVenta>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaVentaOficina::TearDown();
  }

  // The walk-in customer's new sale with two exempt items: 6 and 4.44.
  frmVenta& conDosArticulos() {
    frmVenta& f = ventanaConVenta();
    for (const auto& [item, precio] : {std::pair{"A", "6"}, std::pair{"B", "4.44"}}) {
      LineaVenta& l = f.LineaActual;
      l = LineaVenta{};
      l.idItem = QString::fromLatin1(item);
      l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
      l.idLista = l.idDeposito = l.idUnidad = QStringLiteral("DEF");
      l.Cant = Monto(1);
      l.Exento = true;
      l.PrecioUnitario = M(precio);
      l.CalcularTotales();
      f.AgregarRenglonPendiente();
    }
    EncabezadoVenta e = f.Venta().Encabezado();
    e.idCliente = e.idSede = QStringLiteral("DEF");
    f.Venta().Encabezado(e);
    return f;
  }

  EntornoFacturaAutomatica* automatica_ = nullptr;
  SeguridadOficinaPrueba seguridad_;
  PosteoQueGuarda posteo_;
  CajaEfectivo caja_;
};

TEST_P(frmVentaValidar, ACashSaleWithChangeIsShownAgainAndInvoiced) {
  // Released memory is overwritten at once, so a document used after the
  // window let it go fails here as it did at the till, not by chance.
  LiberadaSobrescrita sobrescrita;
  for (const bool automatica : {false, true}) {
    SCOPED_TRACE(automatica ? "invoice issued automatically" : "no automatic invoice");
    automatica_->facturaAutomatica = automatica;
    posteo_.solicitudes.clear();
    frmVenta& f = conDosArticulos();
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
    int impresas = 0;
    f.AjustarServiciosEmision = [&](EmisionDocumentoOficina::Servicios& s) {
      s.ImpresoraFiscalHabilitada = [] { return true; };
      s.ImprimirVentaFiscal = [&](qint32) {
        ++impresas;
        return true;
      };
    };
    mensajes.limpiar();
    mensajes.responder(vb::OK);  // "¿Seguro desea validar esta venta?"
    f.ValidarVentaVentana(true);

    // 20 handed in for 10.44: the posting got the cash and the change is 9.56.
    EXPECT_EQ(caja_.pedido, M("10.44"));
    ASSERT_EQ(posteo_.solicitudes.size(), 1u);
    const SolicitudPosteoVenta& s = posteo_.solicitudes.front();
    EXPECT_TRUE(s.Contado);
    // The posting numbers the realised sale from the system series unless
    // a fiscal printer gives the number.
    EXPECT_TRUE(s.NumerarDocumento);
    EXPECT_EQ(s.Lineas.size(), 2u);
    EXPECT_TRUE(s.Pagos.ProcesarSoloEfectivo());
    EXPECT_EQ(s.Pagos.MontoSoloEfectivo() - s.Encabezado.GranTotal, M("9.56"));
    bool exito = false;
    for (const auto& m : mensajes.preguntas()) exito = exito || m.texto == QStringLiteral("Transacción realizada con éxito");
    EXPECT_TRUE(exito);
    EXPECT_FALSE(f.Agregar());
    if (automatica) {
      // Issued once, and the window let the sale go (cleared for the next
      // one, or unloaded).
      EXPECT_EQ(impresas, 1);
      EXPECT_TRUE(f.DocumentoEmitido);
      EXPECT_TRUE(!f.TieneVenta() || !f.Venta().CargadoDB());
    } else {
      // The stored sale on screen, read from the database.
      EXPECT_EQ(impresas, 0);
      ASSERT_TRUE(f.TieneVenta());
      EXPECT_TRUE(f.Venta().CargadoDB());
      EXPECT_TRUE(f.Venta().Encabezado().VentaRealizada);
      EXPECT_EQ(f.Venta().Renglones().Renglones(), 2);
      EXPECT_EQ(f.Descargas(), 0);
      // Its information panel: made, validated, by whom and how it is paid.
      const auto info = [&f](const char* nombre) {
        const QLabel* l = f.findChild<QLabel*>(QString::fromLatin1(nombre));
        return l ? l->text() : QStringLiteral("(no label)");
      };
      EXPECT_TRUE(info("lblInfoCreado").startsWith(QStringLiteral("01-"))) << info("lblInfoCreado").toStdString();
      EXPECT_TRUE(info("lblInfoValidado").contains(QStringLiteral("10:05"))) << info("lblInfoValidado").toStdString();
      EXPECT_EQ(info("lblInfoAnulado"), QStringLiteral("N/A"));
      EXPECT_EQ(info("lblInfoCreadoPor"), QStringLiteral("CAJERO"));
      EXPECT_EQ(info("lblInfoFormaPago"), QStringLiteral("Contado"));
    }
    ventana_.reset();
  }
}

VELMORA_EN_CADA_MOTOR(frmVentaValidar);

}  // namespace
