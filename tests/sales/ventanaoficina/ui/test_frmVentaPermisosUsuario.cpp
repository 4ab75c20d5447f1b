// A user whose group holds no rights yet opens the office sales window on
// the real permission check (its grants in the database of each engine):
// what the window reads to decide what it enables asks nothing, the start
// of a sale offers its own right, and in the permission-activation mode
// every right is offered once, never again for each new sale.
#include <QSet>

#include "PruebaSeguridad.h"
#include "PruebaVentaOficina.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "comandos/EstadoComandos.h"

namespace {

const QString kTituloOferta = QStringLiteral("Activar nuevo permiso");

// The installation of the test, but every right asked of the security
// module, as the program does.
class EntornoConSeguridad : public EntornoOficinaPrueba {
 public:
  bool Permiso(qint32 permiso, bool pedirAutorizacion, bool mostrarNegado) override {
    return EntornoVenta::Permiso(permiso, pedirAutorizacion, mostrarNegado);
  }
};

class PermisosVentaOficina : public PruebaSeguridad {
 protected:
  void SetUp() override {
    RegionalVelmora::establecer(QLocale(QLocale::English, QLocale::UnitedStates));
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Visible, Clase, IndiceClase, Activo) "
                       "VALUES ('IVA', 'IVA', 0.12, 1, 'General', 0, 1)"));
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerClave(QStringLiteral("DEF"), QStringLiteral("maestra")));
    grupo(QStringLiteral("OFI"));
    usuario(QStringLiteral("ANA"), QStringLiteral("OFI"));
    UsuarioActual::establecer(QStringLiteral("ANA"));
    PrestarServicio<ServiciosSeguridad>(seguridad_.get());
    EstadoComandos::establecerModoActivacionPermisos(false);
  }
  void TearDown() override {
    ventana_.reset();
    EstadoComandos::establecerModoActivacionPermisos(false);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PruebaSeguridad::TearDown();
    RegionalVelmora::restablecer();
  }

  frmVenta& ventana() {
    ventana_ = std::make_unique<frmVenta>(entorno_, &db_);
    frmVenta& f = *ventana_;
    f.MostrarMenu = [](QMenu*, const QPoint&) {};
    if (f.PermisoOK()) {
      EXPECT_TRUE(f.LlenarCodigo());
    }
    f.show();
    return f;
  }
  // The walk-in customer typed in the code box, as the user starts a sale.
  void comenzarVenta(frmVenta& f) {
    f.cmbCodigo()->setEditText(QStringLiteral("DEF"));
    bool cancelar = false;
    f.cmbCodigo_Validate(cancelar);
  }
  QStringList ofertas() const {
    QStringList r;
    for (const auto& p : mensajes_.preguntas())
      if (p.titulo == kTituloOferta) r << p.texto;
    return r;
  }
  int concedido(qint32 permiso) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM Permisos WHERE idGrupo = 'OFI' AND idModulo = 'VELMORA' AND "
                                 "GrupoCliente = 'DEF' AND Permiso = %1")
                      .arg(permiso));
  }

  std::shared_ptr<EntornoConSeguridad> entorno_ = std::make_shared<EntornoConSeguridad>();
  std::unique_ptr<frmVenta> ventana_;
};

// Outside the activation mode the window opens without a single question:
// the rights that only decide what it enables are read silently. Starting a
// sale without its right offers that right alone; granted there with DEF's
// password, the sale starts and nothing more is asked.
TEST_P(PermisosVentaOficina, OpeningAsksNothingAndStartingASaleOffersOnlyItsRight) {
  conceder(QStringLiteral("OFI"), frmVenta::kPermisoVentana);
  frmVenta& f = ventana();
  ASSERT_TRUE(f.PermisoOK());
  EXPECT_TRUE(mensajes_.preguntas().empty());

  mensajes_.responder(vb::Yes);
  ventanas_.clavesDEF.push_back(QStringLiteral("maestra"));
  comenzarVenta(f);
  ASSERT_EQ(ofertas().size(), 1);
  EXPECT_TRUE(ofertas().front().contains(QStringLiteral("Iniciar ventas"))) << ofertas().front().toStdString();
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(concedido(PermisosVenta::kPermisoNuevaVenta), 1);
  EXPECT_TRUE(f.Agregar());
  ASSERT_TRUE(f.TieneVenta());
  EXPECT_TRUE(f.Venta().PermitirNuevaVenta());
  // Without the right to validate the sale is only held (the button says so).
  EXPECT_FALSE(f.Venta().PermitirValidar());
}

// In the activation mode every right the window reads is offered, each one
// once: declined at the opening, it is not offered again when the user
// starts a sale (a new sale reads the rights again), except the start's own
// right, which the user has just asked for.
TEST_P(PermisosVentaOficina, TheActivationModeOffersEachRightOnce) {
  conceder(QStringLiteral("OFI"), frmVenta::kPermisoVentana);
  EstadoComandos::establecerModoActivacionPermisos(true);
  frmVenta& f = ventana();
  ASSERT_TRUE(f.PermisoOK());
  const QStringList alAbrir = ofertas();
  EXPECT_FALSE(alAbrir.isEmpty());
  EXPECT_EQ(QSet<QString>(alAbrir.begin(), alAbrir.end()).size(), alAbrir.size()) << alAbrir.join("\n---\n").toStdString();
  EXPECT_EQ(mensajes_.preguntas().size(), static_cast<size_t>(alAbrir.size()));
  EXPECT_EQ(mensajes_.sinGuion(), alAbrir.size());  // each answered No

  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  ventanas_.clavesDEF.push_back(QStringLiteral("maestra"));
  comenzarVenta(f);
  ASSERT_EQ(ofertas().size(), 1) << ofertas().join("\n---\n").toStdString();
  EXPECT_TRUE(ofertas().front().contains(QStringLiteral("Iniciar ventas")));
  EXPECT_EQ(concedido(PermisosVenta::kPermisoNuevaVenta), 1);
  EXPECT_TRUE(f.Agregar());

  // A new mode forgets what was declined in the last one.
  EstadoComandos::establecerModoActivacionPermisos(false);
  EstadoComandos::establecerModoActivacionPermisos(true);
  mensajes_.limpiar();
  ventana();
  EXPECT_EQ(ofertas().size(), alAbrir.size() - 1);
}

VELMORA_EN_CADA_MOTOR(PermisosVentaOficina);

}  // namespace
