// A new sale validated from the office window (offscreen, each engine): two
// items paid with 20 in cash for 10.44. After "Transacción realizada con
// éxito" the window shows the stored sale again and, with the automatic
// invoice on, issues it and leaves the sale; the document that ran the
// validation must outlive both, even though the window replaces and then
// releases its sale in the middle of the call.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QSqlError>
#include <QSqlQuery>

#include "PruebaVentaOficina.h"
#include "RegistroServicios.h"
#include "SeguridadOficinaPrueba.h"
#include "ServiciosCaja.h"
#include "ServicioPrestado.h"
#include "nucleo/Core.h"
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
  std::optional<bool> EstadoCaja() override { return abierta; }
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
  bool abierta = true;
};

// The register as the office window sees it when a sale starts: its state
// is the cash box's above, and its opening, when offered, is answered by
// the test.
struct AperturaOfrecida : ServiciosCaja {
  explicit AperturaOfrecida(CajaEfectivo& caja) : caja(caja) {}
  std::optional<bool> EstadoCaja(const QString&) override { return caja.abierta; }
  std::optional<bool> OfrecerApertura(const QString& pregunta, const QString&) override {
    preguntas.push_back(pregunta);
    if (abrir) caja.abierta = true;
    return abrir;
  }
  CajaEfectivo& caja;
  bool abrir = false;
  std::vector<QString> preguntas;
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
    // Both items in stock: a line is checked against it as it goes in.
    for (const char* item : {"A", "B"}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'ITEM %1')")
                             .arg(QLatin1String(item))));
      ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                                        "Cantidad) VALUES ('DEF', 'DEF', '%1', 'DEF', 'DEF', 10)")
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

// A closed register is told as the sale starts, not at Emitir after the
// whole sale was typed: the opening is offered there. Declined, the sale
// goes on being composed and its cash validation is still refused with
// nothing posted; accepted, the same sale is validated. An open register
// offers nothing.
TEST_P(frmVentaValidar, AClosedRegisterIsToldAsTheSaleStarts) {
  struct Caso {
    const char* nombre;
    bool abierta;
    bool abrir;
    bool ofrecida;
    bool posteada;
  };
  const Caso casos[] = {
      {"closed, opening declined", false, false, true, false},
      {"closed, opened there", false, true, true, true},
      {"open", true, false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    caja_.abierta = c.abierta;
    AperturaOfrecida apertura(caja_);
    apertura.abrir = c.abrir;
    PrestarServicio<ServiciosCaja>(&apertura);
    struct Retirada {
      ~Retirada() { PrestarServicio<ServiciosCaja>(nullptr); }
    } retirada;
    posteo_.solicitudes.clear();
    frmVenta& f = ventana();
    // The customer's code typed into the code box and Enter, as at the desk.
    QLineEdit* e = f.cmbCodigo()->lineEdit();
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QStringLiteral("DEF"));
    QAbstractItemView* lista = f.cmbCodigo()->completer() ? f.cmbCodigo()->completer()->popup() : nullptr;
    QTest::keyClick(lista && lista->isVisible() ? static_cast<QWidget*>(lista) : e, Qt::Key_Return);
    ASSERT_TRUE(f.Agregar());
    ASSERT_TRUE(f.CampoMostrar());
    ASSERT_EQ(apertura.preguntas.size(), c.ofrecida ? 1u : 0u);
    if (c.ofrecida) EXPECT_EQ(apertura.preguntas.front(), frmVenta::TextoCajaCerradaAlIniciar());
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
    ASSERT_EQ(f.Venta().Renglones().Renglones(), 2);
    mensajes.limpiar();
    mensajes.responder(vb::OK);  // "¿Seguro desea validar esta venta?"
    f.ValidarVentaVentana(true);
    EXPECT_EQ(posteo_.solicitudes.size(), c.posteada ? 1u : 0u);
    // Still closed at the cash validation, the opening is offered again
    // there; declined again, nothing is posted.
    EXPECT_EQ(apertura.preguntas.size(), (c.ofrecida ? 1u : 0u) + (c.posteada || !c.ofrecida ? 0u : 1u));
    if (!c.posteada) {
      // Refused, the typed sale is still on screen.
      EXPECT_TRUE(f.Agregar());
      EXPECT_EQ(f.Venta().Renglones().Renglones(), 2);
    }
    ventana_.reset();
  }
}

VELMORA_EN_CADA_MOTOR(frmVentaValidar);

}  // namespace
