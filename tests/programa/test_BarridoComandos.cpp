// Every ribbon command and every card number, in the assembled program, for
// DEF on a new installation: a shop, a dental clinic and a repair workshop.
// Each opens the window it names, or says what it still needs; none answers
// that its part is missing from the installation, refuses DEF or shows an
// empty box.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <map>

#include "FuncionesNoIncluidas.h"
#include "ProgramaDePrueba.h"
#include "PruebaConMotor.h"
#include "comandos/TablaComandos.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "registro/Fichas.h"
#include "registro/TablaFichas.h"
#include "ui/cinta/BarraCinta.h"
#include "ui/cinta/VistaBackstage.h"
#include "ui/frmDLGOpciones.h"

namespace {

// The installations tried: settings of the System Options window, as it
// stores them.
struct Modo {
  const char* nombre;
  std::vector<AjusteInstalacion> ajustes;
};

const Modo& modoTienda() {
  static const Modo m{"Tienda", {}};
  return m;
}

// The area sales window of a dental clinic, with human patients.
const Modo& modoClinica() {
  static const Modo m{"Clinica",
                      {{"VPAMODO", 1, 1, ""}, {"SRVAPACT", 1, 1, ""}, {"SRVTAC", 1, 0, ""},
                       {"SRVCACTOR", 0, 0, "Paciente:"}}};
  return m;
}

// Service orders for appliances, in the full order window.
const Modo& modoTaller() {
  static const Modo m{"Taller", {{"SRVAPACT", 1, 1, ""}, {"SRVTAC", 1, 1, ""}, {"SRVCACTOR", 0, 0, "Equipo:"}}};
  return m;
}

// The same workshop with the simple order window.
const Modo& modoTallerSencillo() {
  static const Modo m{"TallerSencillo",
                      {{"SRVAPACT", 1, 1, ""}, {"SRVTAC", 1, 1, ""}, {"SRVCACTOR", 0, 0, "Equipo:"}, {"SVRFSER", 1, 1, ""}}};
  return m;
}

// Faults the sweep finds in parts of the program being mended elsewhere, by
// case ("<pestaña>/<comando> <botón>", "ficha <n>", "comando <n>"), or by
// "<modo>/<caso>" for one installation only. Each still has to happen: a case
// that no longer fails is taken off this list.
const std::map<QString, const char*>& fallasConocidas() {
  static const std::map<QString, const char*> f{
  };
  return f;
}

// Windows of the commands that open no card, by command number.
const std::map<qint32, const char*>& ventanasDeAcciones() {
  static const std::map<qint32, const char*> v{
      {333, "frmLanzadorReporte"},       {20033, "frmPuntoDeVenta"},         {20055, "frmOpcionReporte"},
      {20067, "frmOpciones"},            {25040, "frmAgregarEvento"},        {26051, "frmCredencialesUsuario"},
      {26053, "frmImpresoraFiscal"},     {26150, "frmVWEBClaveDEF"},         {26151, "frmVWEBConexionesPendientes"},
      {26156, "frmPedidoVWEB"},          {26160, "frmMaterialTecnico"},      {26162, "frmVerificarIMEI"},
      {26172, "frmBrowseServicios"},     {26182, "frmCFDI"},                 {26184, "frmBancoCompania"},
  };
  return v;
}

const QString kRespaldo = QStringLiteral("no está disponible en esta instalación");
const QString kSinAcceso = QStringLiteral("No se tiene acceso");
// A window that asks for DEF while DEF is the session's user.
const QString kPideDEF = QStringLiteral("como el usuario DEF");

// The card's window for its usual opening in this installation.
QString ventanaDeFicha(qint32 ficha, bool modoLigero = false) {
  int variante = Fichas::kVarianteNormal;
  if (ficha == 0 && modoLigero) variante = Fichas::kVarianteLite;
  if (ficha == 63) {
    const clsEstacionDeTrabajo* e = Core::EstacionAplicacion();
    variante = e && e->FichaServicioServ() == 1 ? Fichas::kVarianteLite : Fichas::kVarianteNormal;
  }
  return TablaFichas::ClaseVentana(ficha, variante);
}

// The window a ribbon command names; empty when it names none in advance.
QString ventanaDeComando(qint32 comando) {
  const auto accion = ventanasDeAcciones().find(comando);
  if (accion != ventanasDeAcciones().end()) return QString::fromLatin1(accion->second);
  const TablaComandos::Fila* f = TablaComandos::buscar(comando);
  if (!f) return {};
  if (f->accion == TablaComandos::Accion::Companias) return TablaFichas::ClaseVentana(f->ficha);
  if (f->accion == TablaComandos::Accion::ListadoSiempre) return QStringLiteral("frmRevisarFicha");
  if (f->accion == TablaComandos::Accion::Ficha) return ventanaDeFicha(f->ficha);
  return {};
}

// Card 40 asks which transfer window: the answer chosen.
VigiaVentanas::Atender elegirTraslado(int opcion) {
  return [opcion, hecho = false](QWidget* w) mutable {
    auto* d = qobject_cast<frmDLGOpciones*>(w);
    if (!d || hecho || d->windowTitle() != Fichas::TituloPreguntaTraslado()) return false;
    hecho = true;
    d->opt(opcion - 1)->setChecked(true);
    d->bAceptar()->click();
    return true;
  };
}

// What is wrong with what an action made appear. `esperada`: the window it
// must open (or say what it needs instead); empty: any window with content,
// or a message. `nada`: the number opens nothing, by design.
QStringList fallas(const Apertura& a, const QString& esperada, bool nada = false) {
  QStringList f;
  if (a.erroresBase > 0) f << QStringLiteral("%1 error(es) de la base de datos").arg(a.erroresBase);
  for (const auto& m : a.mensajes) {
    if (m.texto.contains(kRespaldo) || m.texto == Fichas::TextoNoImplementado())
      f << QStringLiteral("respuesta de una parte ausente: «%1»").arg(m.texto);
    else if (m.texto.contains(kSinAcceso) || m.texto.contains(kPideDEF))
      f << QStringLiteral("rechaza a DEF: «%1»").arg(m.texto);
    else if (!m.esTexto && m.texto.trimmed().isEmpty())
      f << QStringLiteral("mensaje vacío titulado «%1»").arg(m.titulo);
  }
  for (const VentanaVista& v : a.ventanas) {
    if (v.vacia) f << QStringLiteral("ventana vacía: ") + v.describir();
    if (v.texto.contains(kRespaldo)) f << QStringLiteral("respuesta de una parte ausente: ") + v.describir();
    if (v.texto.contains(kSinAcceso)) f << QStringLiteral("rechaza a DEF: ") + v.describir();
  }
  if (nada) {
    if (!a.ventanas.empty()) f << QStringLiteral("abre lo que no debe: ") + a.describir();
    return f;
  }
  const bool vista = std::any_of(a.ventanas.begin(), a.ventanas.end(),
                                 [&](const VentanaVista& v) { return esperada.isEmpty() || v.es(esperada); });
  if (!vista) {
    if (a.ventanas.empty() && a.mensajes.empty())
      f << QStringLiteral("no abre nada ni dice por qué");
    else if (!a.ventanas.empty() && !esperada.isEmpty())
      f << QStringLiteral("no abre %1 sino: %2").arg(esperada, a.describir());
  }
  return f;
}

// Checks one case against the known faults and says what it saw.
void juzgar(const Modo& modo, const QString& caso, const Apertura& a, const QStringList& f) {
  const QString clave = QString::fromLatin1(modo.nombre) + QLatin1Char('/') + caso;
  std::printf("%s: %s\n", qPrintable(clave), qPrintable(a.describir()));
  std::fflush(stdout);
  // What the installation leaves out still says so.
  if (FuncionesNoIncluidas().count(caso.toStdString())) {
    EXPECT_FALSE(f.isEmpty()) << clave.toStdString() << " is listed in the README as left out, but it opens";
    return;
  }
  auto conocida = fallasConocidas().find(clave);
  if (conocida == fallasConocidas().end()) conocida = fallasConocidas().find(caso);
  if (conocida != fallasConocidas().end()) {
    EXPECT_FALSE(f.isEmpty()) << clave.toStdString() << " ya no falla (" << conocida->second
                              << "): quítese de las fallas conocidas";
    return;
  }
  EXPECT_TRUE(f.isEmpty()) << clave.toStdString() << ": " << f.join(QStringLiteral("; ")).toStdString()
                           << "\n  vio: " << a.describir().toStdString();
}

class Barrido : public ::testing::Test {
 protected:
  void iniciar(const Modo& modo, MotorPrueba motor = MotorPrueba::SQLite) {
    modo_ = &modo;
    if (motor == MotorPrueba::MariaDB) VELMORA_REQUIERE_MARIADB();
    QString error;
    ASSERT_TRUE(programa.iniciar(modo.ajustes, &error, motor)) << error.toStdString();
    ASSERT_NE(Core::BaseDatosAplicacion(), nullptr);
    EXPECT_EQ(Core::BaseDatosAplicacion()->SintaxisSQL() == esSQL_MySQL, motor == MotorPrueba::MariaDB);
    // The start-up itself says nothing of a missing part.
    const QStringList f = fallas(programa.inicio(), QStringLiteral("frmMain"));
    EXPECT_TRUE(f.isEmpty()) << "el inicio: " << f.join(QStringLiteral("; ")).toStdString();
  }

  // Presses every button of a ribbon tab, as the user would.
  void barrerPestana(const QString& titulo) {
    BarraCinta* cinta = programa.ventana()->cinta();
    QTabWidget* pestanas = cinta->pestanas();
    int indice = -1;
    for (int i = 0; i < pestanas->count(); ++i)
      if (pestanas->tabText(i) == titulo) indice = i;
    ASSERT_GE(indice, 0) << "la cinta no tiene la pestaña " << titulo.toStdString();
    QList<QToolButton*> botones;
    for (QToolButton* b : cinta->hoja(indice)->findChildren<QToolButton*>())
      if (b->property("comando").isValid()) botones << b;
    ASSERT_FALSE(botones.isEmpty());
    for (QToolButton* b : botones) {
      const qint32 comando = b->property("comando").toInt();
      const QString caso = QStringLiteral("%1/%2 %3").arg(titulo).arg(comando).arg(b->text().simplified());
      pestanas->setCurrentIndex(indice);
      if (!b->isEnabled()) {
        juzgar(*modo_, caso, Apertura{}, {QStringLiteral("botón deshabilitado para DEF")});
        continue;
      }
      VigiaVentanas::Atender atender;
      if (TablaComandos::buscar(comando) && TablaComandos::buscar(comando)->ficha == 40) atender = elegirTraslado(1);
      const Apertura a = programa.ejecutar([b] { b->click(); }, atender);
      juzgar(*modo_, caso, a, fallas(a, ventanaDeComando(comando)));
    }
  }

  // Opens every card of the list as the windows open them.
  void barrerFichas(const std::vector<qint32>& numeros) {
    for (qint32 n : numeros) {
      const DatosFicha* d = TablaFichas::Buscar(n);
      ASSERT_NE(d, nullptr) << n;
      const bool nada = d->apertura != DatosFicha::Apertura::Ventana;
      const QString caso = QStringLiteral("ficha %1").arg(n);
      // The history window is always opened on a scope: the department
      // classes card opens it on its departments.
      const QVariant extra = n == 88 ? QVariant(1) : QVariant();
      const Apertura a =
          programa.abrirFicha(n, false, n == 40 ? elegirTraslado(1) : VigiaVentanas::Atender{}, extra);
      juzgar(*modo_, caso, a, fallas(a, nada ? QString() : ventanaDeFicha(n), nada));
    }
  }

  ProgramaDePrueba programa;
  const Modo* modo_ = nullptr;
};

// ------------------------------------------------------------------ the ribbon

struct PestanaDelModo {
  const Modo* modo;
  const char* pestana;
  MotorPrueba motor = MotorPrueba::SQLite;
};

void PrintTo(const PestanaDelModo& p, std::ostream* os) {
  *os << p.modo->nombre << "/" << p.pestana << "/" << nombreMotor(p.motor);
}

class BarridoCinta : public Barrido, public ::testing::WithParamInterface<PestanaDelModo> {};

TEST_P(BarridoCinta, CadaBotonAbreSuVentana) {
  iniciar(*GetParam().modo, GetParam().motor);
  if (HasFatalFailure()) return;
  barrerPestana(QString::fromUtf8(GetParam().pestana));
}

INSTANTIATE_TEST_SUITE_P(
    Programa, BarridoCinta,
    ::testing::Values(PestanaDelModo{&modoTienda(), "Inventario"}, PestanaDelModo{&modoTienda(), "Compras"},
                      PestanaDelModo{&modoTienda(), "Servicios"}, PestanaDelModo{&modoTienda(), "Ventas"},
                      PestanaDelModo{&modoTienda(), "Caja y Bancos"}, PestanaDelModo{&modoTienda(), "Cuentas"},
                      PestanaDelModo{&modoClinica(), "Servicios"}, PestanaDelModo{&modoClinica(), "Ventas"},
                      PestanaDelModo{&modoTaller(), "Servicios"},
                      // What each window reads on a new server database.
                      PestanaDelModo{&modoTienda(), "Inventario", MotorPrueba::MariaDB},
                      PestanaDelModo{&modoTienda(), "Compras", MotorPrueba::MariaDB},
                      PestanaDelModo{&modoTienda(), "Servicios", MotorPrueba::MariaDB},
                      PestanaDelModo{&modoTienda(), "Ventas", MotorPrueba::MariaDB},
                      PestanaDelModo{&modoTienda(), "Caja y Bancos", MotorPrueba::MariaDB},
                      PestanaDelModo{&modoTienda(), "Cuentas", MotorPrueba::MariaDB}),
    [](const ::testing::TestParamInfo<PestanaDelModo>& i) {
      std::string n = std::string(i.param.modo->nombre) + "_" + i.param.pestana;
      if (i.param.motor == MotorPrueba::MariaDB) n += "_MariaDB";
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

// ------------------------------------------------------------------ the cards

class BarridoEnMotor : public Barrido, public ::testing::WithParamInterface<MotorPrueba> {};

TEST_P(BarridoEnMotor, CadaFichaAbreSuVentana) {
  iniciar(modoTienda(), GetParam());
  if (HasFatalFailure()) return;
  std::vector<qint32> todas(TablaFichas::kNumeroFichas);
  for (qint32 n = 0; n < TablaFichas::kNumeroFichas; ++n) todas[static_cast<std::size_t>(n)] = n;
  barrerFichas(todas);

  // The other windows of cards 0 and 40.
  const Apertura lite = programa.abrirFicha(0, true);
  juzgar(*modo_, QStringLiteral("ficha 0 ligera"), lite, fallas(lite, ventanaDeFicha(0, true)));
  const Apertura rapido = programa.abrirFicha(40, false, elegirTraslado(2));
  juzgar(*modo_, QStringLiteral("ficha 40 traslado rápido"), rapido,
         fallas(rapido, TablaFichas::ClaseVentana(40, Fichas::kVarianteLite)));
}

// The clinic's and the workshop's own windows.
struct FichasDelModo {
  const Modo* modo;
  std::vector<qint32> fichas;
};

void PrintTo(const FichasDelModo& p, std::ostream* os) { *os << p.modo->nombre; }

class BarridoFichasDelModo : public Barrido, public ::testing::WithParamInterface<FichasDelModo> {};

TEST_P(BarridoFichasDelModo, CadaFichaAbreSuVentana) {
  iniciar(*GetParam().modo);
  if (HasFatalFailure()) return;
  barrerFichas(GetParam().fichas);
}

INSTANTIATE_TEST_SUITE_P(Programa, BarridoFichasDelModo,
                         ::testing::Values(FichasDelModo{&modoClinica(), {0, 36, 63, 74, 81, 88, 90, 91, 92}},
                                           FichasDelModo{&modoTaller(), {0, 36, 63, 88}},
                                           FichasDelModo{&modoTallerSencillo(), {63}}),
                         [](const ::testing::TestParamInfo<FichasDelModo>& i) {
                           return std::string(i.param.modo->nombre);
                         });

// ------------------------------------------------------------------ commands off the ribbon

// The commands the function keys, the backstage and other windows reach,
// run through the same dispatcher as the ribbon's.
TEST_P(BarridoEnMotor, LosComandosFueraDeLaCintaAbrenSuVentana) {
  iniciar(modoTienda(), GetParam());
  if (HasFatalFailure()) return;
  BarraCinta* cinta = programa.ventana()->cinta();
  for (const TablaComandos::Fila& fila : TablaComandos::filas()) {
    if (!cinta->botones(fila.comando).isEmpty()) continue;
    // Logging in again, and the company choice, end the session the sweep works in.
    if (fila.accion == TablaComandos::Accion::Companias) continue;
    const QString caso = QStringLiteral("comando %1").arg(fila.comando);
    const Apertura a = programa.ejecutar([&] { programa.ventana()->despachador().EjecutarComando(fila.comando); },
                                         fila.ficha == 40 ? elegirTraslado(1) : VigiaVentanas::Atender{});
    // A command whose card number opens no window, by the card table.
    const DatosFicha* d = fila.ficha >= 0 ? TablaFichas::Buscar(fila.ficha) : nullptr;
    const bool nada = (fila.accion == TablaComandos::Accion::Ficha || fila.accion == TablaComandos::Accion::ListadoSiempre) &&
                      d && d->apertura != DatosFicha::Apertura::Ventana;
    juzgar(*modo_, caso, a, fallas(a, nada ? QString() : ventanaDeComando(fila.comando), nada));
  }
}

VELMORA_EN_CADA_MOTOR(BarridoEnMotor);

// ------------------------------------------------------------------ the backstage

// The system button's pages and the company choice, for DEF.
TEST_F(Barrido, CadaPaginaDelBackstageMuestraSuVentana) {
  iniciar(modoTienda());
  if (HasFatalFailure()) return;
  BarraCinta* cinta = programa.ventana()->cinta();
  VistaBackstage* b = cinta->backstage();
  cinta->abrirBackstage(true);
  for (qint32 pagina : {kPaginaSeguridad, kPaginaBaseDeDatos, kPaginaConexionVCloud, kPaginaOpciones}) {
    const QString caso = QStringLiteral("backstage página %1").arg(pagina);
    QToolButton* boton = b->botonPagina(pagina);
    ASSERT_NE(boton, nullptr) << pagina;
    if (!boton->isEnabled()) {
      juzgar(*modo_, caso, Apertura{}, {QStringLiteral("página deshabilitada para DEF")});
      continue;
    }
    Apertura a = programa.ejecutar([boton] { boton->click(); });
    QWidget* w = b->ventanaPagina(pagina);
    QStringList f = fallas(a, QString(), true);
    if (!w)
      f << QStringLiteral("la página no tiene ventana");
    else if (vigia::ver(w).vacia)
      f << QStringLiteral("página vacía: ") + vigia::ver(w).describir();
    else if (b->paginaActual() != pagina)
      f << QStringLiteral("la página no se muestra");
    juzgar(*modo_, caso, a, f);
  }
  // With one company there is no other to choose: the user is told so.
  QToolButton* companias = b->botonComando(kComandoSeleccionarCompania);
  ASSERT_NE(companias, nullptr);
  const Apertura a = programa.ejecutar([companias] { companias->click(); });
  juzgar(*modo_, QStringLiteral("backstage Seleccionar Compañía"), a, fallas(a, QString()));
  EXPECT_TRUE(programa.ventana()->isVisible());
}

// ------------------------------------------------------------------ what counts as an empty box

// The box the workshop met: a titled dialog with only "Aceptar" and
// "Cancelar" is empty; a label, a field or a list is content, and a message
// box is judged by its text alone (its icon is no content).
TEST(VigiaVentanas, UnaCajaConSoloBotonesEstaVacia) {
  struct Caso {
    const char* que;
    std::function<void(QDialog&)> llenar;
    bool vacia;
  };
  const std::vector<Caso> casos{
      {"solo Aceptar y Cancelar",
       [](QDialog& d) {
         auto* l = new QVBoxLayout(&d);
         auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
         l->addWidget(new QFrame(&d));
         l->addWidget(new QLabel(QStringLiteral("  "), &d));
         l->addWidget(botones);
       },
       true},
      {"una pregunta",
       [](QDialog& d) {
         auto* l = new QVBoxLayout(&d);
         l->addWidget(new QLabel(QStringLiteral("¿Desea continuar?"), &d));
         l->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok, &d));
       },
       false},
      {"un campo", [](QDialog& d) { (new QVBoxLayout(&d))->addWidget(new QLineEdit(&d)); }, false},
      {"un campo oculto",
       [](QDialog& d) {
         auto* e = new QLineEdit(&d);
         (new QVBoxLayout(&d))->addWidget(e);
         e->hide();
       },
       true},
  };
  for (const Caso& c : casos) {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Velmora"));
    c.llenar(d);
    d.show();
    EXPECT_EQ(vigia::ver(&d).vacia, c.vacia) << c.que;
  }
  QMessageBox sinTexto(QMessageBox::Information, QStringLiteral("Velmora"), QString(), QMessageBox::Ok);
  sinTexto.show();
  EXPECT_TRUE(vigia::ver(&sinTexto).vacia);
  QMessageBox conTexto(QMessageBox::Information, QStringLiteral("Velmora"), QStringLiteral("Listo"), QMessageBox::Ok);
  conTexto.show();
  EXPECT_FALSE(vigia::ver(&conTexto).vacia);
}

// What the sweep reports for what it saw.
TEST(VigiaVentanas, LoQueElBarridoTieneComoFalla) {
  const auto mensaje = [](const char* texto) {
    MensajesGuionados::Pregunta p;
    p.texto = QString::fromUtf8(texto);
    return p;
  };
  VentanaVista ficha;
  ficha.nombre = QStringLiteral("frmItems");
  VentanaVista vacia;
  vacia.nombre = QStringLiteral("frmCaja");
  vacia.vacia = true;
  struct Caso {
    const char* que;
    Apertura a;
    const char* esperada;
    bool falla;
  };
  const std::vector<Caso> casos{
      {"abre su ventana", {{ficha}, {}}, "frmItems", false},
      {"abre otra", {{vacia}, {}}, "frmItems", true},
      {"dice lo que falta", {{}, {mensaje("Registre primero una cuenta bancaria")}}, "frmItems", false},
      {"calla", {{}, {}}, "frmItems", true},
      {"parte ausente", {{}, {mensaje("El registro de seriales no está disponible en esta instalación.")}}, "", true},
      {"rechaza a DEF", {{ficha}, {mensaje("No se tiene acceso a esta ventana.")}}, "frmItems", true},
      {"pide DEF a DEF", {{}, {mensaje("Para configurar debe iniciar Velmora como el usuario DEF")}}, "", true},
      {"mensaje vacío", {{ficha}, {mensaje(" ")}}, "frmItems", true},
      {"ventana vacía", {{ficha, vacia}, {}}, "frmItems", true},
      {"error de la base", {{ficha}, {mensaje("no such column: Oculto")}, 1}, "frmItems", true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(!fallas(c.a, QString::fromLatin1(c.esperada)).isEmpty(), c.falla) << c.que;
}

}  // namespace
