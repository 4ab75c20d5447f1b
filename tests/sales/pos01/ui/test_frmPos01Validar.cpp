// Validating from the keyboard point of sale (offscreen): F9 asks first and
// F11 does not; both hand the document's posting the sale on screen, and a
// posting that refuses leaves the sale open for entry with its lines and
// tells why once.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include "PruebaPos01.h"
#include "ServicioPrestado.h"
#include "ServiciosCaja.h"
#include "clsDB.h"
#include "venta/IPosteoVenta.h"

namespace {

// The workstation's cash box, open.
class CajaAbierta : public ServiciosCaja {
 public:
  QString CajaEstacion(bool) override { return QStringLiteral("CAJA1"); }
  std::optional<bool> EstadoCaja(const QString&) override { return true; }
};

// The workstation's cash box, closed, with the opening offered by the
// cash registers answered as scripted (none: no offer can be made).
class CajaCerradaConOferta : public ServiciosCaja {
 public:
  QString CajaEstacion(bool) override { return QStringLiteral("CAJA1"); }
  std::optional<bool> EstadoCaja(const QString&) override { return abierta; }
  std::optional<bool> OfrecerApertura(const QString& pregunta, const QString&) override {
    ofertas.push_back(pregunta);
    if (respuesta && *respuesta) abierta = true;
    return respuesta;
  }
  bool abierta = false;
  std::optional<bool> respuesta;
  std::vector<QString> ofertas;
};

// A posting that refuses every sale and keeps what it was asked.
class PosteoRechazado : public IPosteoVenta {
 public:
  ResultadoPosteoVenta GuardarVenta(const SolicitudPosteoVenta& s, IVentanaVenta* ventana) override {
    solicitudes.push_back(s);
    ventanas.push_back(ventana);
    ResultadoPosteoVenta r;
    r.Motivo = QStringLiteral("Sin conexión con el servidor");
    return r;
  }
  std::vector<SolicitudPosteoVenta> solicitudes;
  std::vector<IVentanaVenta*> ventanas;
};

// A posting that stores the sale with the invoice number the system series
// gave it, as the real one does without a fiscal printer.
class PosteoNumerado : public IPosteoVenta {
 public:
  explicit PosteoNumerado(clsDB& db) : db_(db) {}
  ResultadoPosteoVenta GuardarVenta(const SolicitudPosteoVenta& s, IVentanaVenta*) override {
    solicitudes.push_back(s);
    ResultadoPosteoVenta r;
    if (!db_.EjecutarSQL(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, Inv, idCliente, idSede, "
                                        "idUsuario, PuntoDeVenta, VentaRealizada, GranTotal, RWVS) VALUES ('DEF', "
                                        "'DEF', 'DEF', 'DEF', 'DEF', 'DEF', 1, 1, 20, 2)")))
      return r;
    const qint32 id = static_cast<qint32>(db_.UltimoIdInsertado());
    if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Serie, Fecha) "
                                             "VALUES (?, 0, 7, 'DEF', ?)"),
                              nullptr, {id, QDateTime::currentDateTime()}))
      return r;
    r.Guardado = true;
    r.Encabezado = s.Encabezado;
    r.Encabezado.idVenta = id;
    r.Encabezado.VentaRealizada = true;
    return r;
  }
  void DocumentoFiscalAtendido(qint32 idVenta) override { atendidas.push_back(idVenta); }
  std::vector<SolicitudPosteoVenta> solicitudes;
  // The sales whose issue after the save was over.
  std::vector<qint32> atendidas;

 private:
  clsDB& db_;
};

}  // namespace

class frmPos01Validar : public PruebaPos01 {
 protected:
  void SetUp() override {
    PruebaPos01::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // May sell to and validate with the walk-in customer and salesperson.
    entorno_->permisos.insert({168, 173, 289});
    PrestarServicio<ServiciosCaja>(&caja_);
    PrestarServicio<IPosteoVenta>(&posteo_);
  }
  void TearDown() override {
    PrestarServicio<IPosteoVenta>(nullptr);
    PrestarServicio<ServiciosCaja>(nullptr);
    PruebaPos01::TearDown();
  }
  // The walk-in customer at its main branch, as the header the window
  // writes for the sale.
  static void cabecera(frmPos01& f) {
    EncabezadoVenta e = f.Venta().Encabezado();
    e.idCliente = e.idSede = QStringLiteral("DEF");
    f.Venta().Encabezado(e);
  }
  CajaAbierta caja_;
  PosteoRechazado posteo_;
};

TEST_P(frmPos01Validar, ARefusedPostingLeavesTheSaleOpen) {
  const struct {
    const char* caso;
    Qt::Key tecla;
    bool pregunta;
  } casos[] = {{"F9", Qt::Key_F9, true}, {"F11, cash only", Qt::Key_F11, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    posteo_.solicitudes.clear();
    posteo_.ventanas.clear();
    mensajes_.limpiar();
    if (c.pregunta) mensajes_.responder(vb::OK);  // "¿Seguro desea validar esta venta?"
    frmPos01& f = ventanaConVenta();
    agregarLinea(f);
    cabecera(f);
    f.RepintarLineaVenta(LineaVenta{}, false, true);
    tecla(f.cmbItem_, c.tecla);
    ASSERT_EQ(posteo_.solicitudes.size(), 1u);
    const SolicitudPosteoVenta& s = posteo_.solicitudes.front();
    EXPECT_EQ(posteo_.ventanas.front(), static_cast<IVentanaVenta*>(&f));
    EXPECT_TRUE(s.Contado);
    EXPECT_TRUE(s.EsNueva);
    ASSERT_EQ(s.Lineas.size(), 1u);
    EXPECT_EQ(s.Lineas.front().idItem, "A");
    // The question only for F9; the refusal told once.
    ASSERT_EQ(mensajes_.preguntas().size(), c.pregunta ? 2u : 1u);
    EXPECT_EQ(mensajes_.ultima().texto, "Sin conexión con el servidor");
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_FALSE(f.Venta().CargadoDB());
  }
}

TEST_P(frmPos01Validar, WithTheRegisterClosedItsOpeningIsOfferedAtTheTill) {
  // The till holds the program: the register window is out of reach, so
  // the opening is offered there; declined, nothing is posted and the sale
  // stays to be charged; opened, the charge goes on to the posting.
  const struct {
    const char* caso;
    std::optional<bool> respuesta;
    bool posteada;
    const char* aviso;  // the one message shown; nullptr: none
  } casos[] = {
      {"declined", false, false, nullptr},
      {"opened there", true, true, "Sin conexión con el servidor"},
      {"no offer installed", std::nullopt, false,
       "Actualmente la caja está cerrada. Si desea ponga esta venta en espera y realice una \"Apertura de Caja\" en "
       "la ventana \"Movimiento Caja\""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    CajaCerradaConOferta cerrada;
    cerrada.respuesta = c.respuesta;
    PrestarServicio<ServiciosCaja>(&cerrada);
    posteo_.solicitudes.clear();
    mensajes_.limpiar();
    frmPos01& f = ventanaConVenta();
    agregarLinea(f);
    cabecera(f);
    f.RepintarLineaVenta(LineaVenta{}, false, true);
    tecla(f.cmbItem_, Qt::Key_F11);
    ASSERT_EQ(cerrada.ofertas.size(), 1u);
    EXPECT_EQ(cerrada.ofertas.front(), QStringLiteral("Actualmente la caja está cerrada. ¿Desea realizar ahora la "
                                                      "apertura de caja para continuar con este cobro?"));
    EXPECT_EQ(posteo_.solicitudes.size(), c.posteada ? 1u : 0u);
    if (c.aviso) {
      ASSERT_EQ(mensajes_.preguntas().size(), 1u);
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.aviso));
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.Venta().Renglones().Renglones(), 1);
    EXPECT_FALSE(f.Venta().CargadoDB());
    PrestarServicio<ServiciosCaja>(&caja_);
  }
}

TEST_P(frmPos01Validar, DeclinedAtTheQuestionNothingIsPosted) {
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  f.RepintarLineaVenta(LineaVenta{}, false, true);
  mensajes_.responder(vb::Cancel);
  f.bValidar_Click();
  EXPECT_TRUE(posteo_.solicitudes.empty());
  EXPECT_TRUE(f.Agregar());
}

// The keyboard point of sale asks its posting to number the realised sale
// from the system series, and once it is stored shows the sale with the
// number it got.
TEST_P(frmPos01Validar, TheCashierSeesTheNumberOfTheSaleJustMade) {
  PosteoNumerado numerado(db_);
  PrestarServicio<IPosteoVenta>(&numerado);
  frmPos01& f = ventanaConVenta();
  agregarLinea(f);
  cabecera(f);
  f.RepintarLineaVenta(LineaVenta{}, false, true);
  EXPECT_TRUE(f.lblNumeracion_[0]->text().isEmpty());
  tecla(f.cmbItem_, Qt::Key_F11);
  ASSERT_EQ(numerado.solicitudes.size(), 1u);
  EXPECT_TRUE(numerado.solicitudes.front().NumerarDocumento);
  EXPECT_FALSE(f.Agregar());
  EXPECT_TRUE(f.Venta().CargadoDB());
  EXPECT_EQ(f.lblNumeracion_[0]->text(), QStringLiteral("00007"));
  EXPECT_FALSE(f.lblNumeracion_[0]->isHidden());
  // The issue after the save is over: its sale owes no fiscal document to
  // the next opening of the till.
  EXPECT_EQ(numerado.atendidas, std::vector<qint32>{f.Venta().Encabezado().idVenta});
}

INSTANTIATE_TEST_SUITE_P(SQLite, frmPos01Validar, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());
