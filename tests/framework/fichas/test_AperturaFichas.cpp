// Opening a card by number: what each mode does with the key it is given,
// which messages it shows, and what it reads back once the card has hidden.
#include <gtest/gtest.h>

#include "cambios/UsuarioActual.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>

#include "FichaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include "fichas/ui/ServiciosFichasFramework.h"
#include "nucleo/Core.h"
#include "ventanas/EstadoTranslucidez.h"

namespace {

// The number the test cards are registered under. Any test that opens another number has to bypass
// abrir() or set it explicitly.
constexpr qint32 kFicha = 7;

// Ends in a blank, and the key is printed with a blank of its own before it, so the message for ZZ
// has two blanks after the colon.
const QString kNoEncontrado = QStringLiteral("No se encontró el registro: ");

// Runs the opening code against a scripted card instead of a real one. SetUp registers a maker
// that ties each new card to obs, where the card notes what is done to it, and then lets preparar
// adjust it; the tests open the card through abrir() and compare the result, obs and the recorded
// messages. The maker captures the fixture, so it must be taken out of the shared factory before
// the fixture goes, which TearDown does.
class AbrirFicha : public ::testing::Test {
 protected:
  void SetUp() override {
    // The factory is shared by the whole program, so makers left by earlier tests are dropped
    // first; otherwise a number expected to have no card could open one.
    FabricaFichas::QuitarTodas();
    FabricaFichas::Registrar(kFicha, [this](qint32 modo) {
      auto* f = new FichaDePrueba;
      f->obs = &obs;
      ++obs.creadas;
      obs.modoLite = modo;
      // Read when the card is made, not when the maker is registered, so a test can set or change
      // preparar after SetUp and between two openings.
      if (preparar) preparar(*f);
      return f;
    });
  }
  void TearDown() override { FabricaFichas::QuitarTodas(); }

  // A negative number stands for "not set" and becomes kFicha. A test about -1 itself must
  // therefore call AperturaFichas directly. The argument is a copy, so the caller's own stays as
  // it was and can be reused.
  ResultadoAbrirFicha abrir(ArgumentosAbrirFicha a) {
    a.Ficha = a.Ficha < 0 ? kFicha : a.Ficha;
    return AperturaFichas::AbrirFichaPorNumero(a);
  }
  static ArgumentosAbrirFicha args(bool unico, const QString& clave) {
    ArgumentosAbrirFicha a;
    a.RegistroUnico = unico;
    a.Clave = clave;
    return a;
  }

  FichaDePrueba::Observado obs;
  std::function<void(FichaDePrueba&)> preparar;
  MensajesGuionados mensajes;
};

TEST_F(AbrirFicha, CadaModoConCadaClave) {
  // The modes differ when the key is missing or unknown: single-record mode refuses to open, while
  // multi-record mode opens anyway, after a warning if a key was given. A read error stops both.
  const struct Caso {
    const char* nombre;
    bool unico;
    QString clave;
    bool abierta;
    bool mostrada;
    QString mensaje;  // empty: none
  } casos[] = {
      {"unico sin clave", true, QString(), false, false,
       QStringLiteral("No se ha especificado una clave para mostrar el registro")},
      {"unico existente", true, QStringLiteral(" a1 "), true, true, QString()},
      {"unico inexistente", true, QStringLiteral("ZZ"), false, false, kNoEncontrado + QStringLiteral(" ZZ")},
      {"unico error al leer", true, QStringLiteral("ERR"), false, false,
       QStringLiteral("Error al intentar mostrar registro")},
      {"varios sin clave", false, QString(), true, true, QString()},
      {"varios existente", false, QStringLiteral("B2"), true, true, QString()},
      {"varios inexistente", false, QStringLiteral("ZZ"), true, true, kNoEncontrado + QStringLiteral(" ZZ")},
      {"varios error al leer", false, QStringLiteral("ERR"), false, false,
       QStringLiteral("Error al intentar mostrar registro")},
  };
  for (const Caso& c : casos) {
    // obs is reset in place, never replaced, because the maker hands its address to each card.
    obs = {};
    mensajes.limpiar();
    const ResultadoAbrirFicha r = abrir(args(c.unico, c.clave));
    EXPECT_EQ(r.Abierta, c.abierta) << c.nombre;
    EXPECT_EQ(obs.vecesMostrada, c.mostrada ? 1 : 0) << c.nombre;
    // The card is always deleted at the end.
    EXPECT_EQ(obs.destruidas, 1) << c.nombre;
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes.preguntas().empty()) << c.nombre;
    } else {
      // An ASSERT, so that the last message is inspected only when there is exactly one.
      ASSERT_EQ(mensajes.preguntas().size(), 1u) << c.nombre;
      EXPECT_EQ(mensajes.ultima().texto, c.mensaje) << c.nombre;
      EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation) << c.nombre;
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Bancos")) << c.nombre;
    }
    // Multi-record mode fills the code box first; single-record never does.
    EXPECT_EQ(obs.llamadas.contains(QStringLiteral("LlenarCodigo")), !c.unico) << c.nombre;
  }
}

TEST_F(AbrirFicha, RegistroUnicoMuestraLaClaveEnLaCajaDeshabilitada) {
  // The blanks and the lower case are the point: the record is loaded with the key exactly as
  // given, " a1 ", while the code box, and so the key handed back, holds "A1".
  ArgumentosAbrirFicha a = args(true, QStringLiteral(" a1 "));
  a.DevolverClave = true;
  const ResultadoAbrirFicha r = abrir(a);
  ASSERT_TRUE(r.Abierta);
  EXPECT_EQ(obs.codigoAlMostrar, QStringLiteral("A1"));
  EXPECT_FALSE(obs.codigoHabilitadoAlMostrar);
  // In single-record mode the key handed back is the box's text as it is.
  EXPECT_EQ(r.Clave, QStringLiteral("A1"));
  EXPECT_TRUE(obs.llamadas.contains(QStringLiteral("Local_LlenarForm: a1 :0")));
}

TEST_F(AbrirFicha, VariosConClaveExistenteSeleccionaYPasaAlPrimerCampo) {
  const ResultadoAbrirFicha r = abrir(args(false, QStringLiteral("B2")));
  ASSERT_TRUE(r.Abierta);
  EXPECT_EQ(obs.codigoAlMostrar, QStringLiteral("B2"));
  // Multi-record mode with a key that exists leaves the code box enabled, unlike single-record
  // mode, and sets the card's DejarRegistro before it is shown.
  EXPECT_TRUE(obs.dejarRegistroAlMostrar);
  EXPECT_TRUE(obs.codigoHabilitadoAlMostrar);
}

// A card opened on a key it rewrites (a sale's number opens the sale, whose
// code box holds its customer's code) shows in its code box the key it
// handed back, in either mode, not the number it was given.
TEST_F(AbrirFicha, LaCajaMuestraLaClaveQueLaFichaDevolvioDeLaQueSeLeDio) {
  // The rewrite is looked up by " 41", with its leading blank, so the tests must pass the key in
  // exactly that form.
  preparar = [](FichaDePrueba& f) { f.reescritas.insert(QStringLiteral(" 41"), QStringLiteral("B2")); };
  for (const bool unico : {true, false}) {
    SCOPED_TRACE(unico ? "single record" : "several records");
    obs = {};
    ArgumentosAbrirFicha a = args(unico, QStringLiteral(" 41"));
    // The key is asked for only in single-record mode, where it is the box's text. In multi-record
    // mode handing it back consults the card's table, and this fixture has no database.
    a.DevolverClave = unico;
    const ResultadoAbrirFicha r = abrir(a);
    ASSERT_TRUE(r.Abierta);
    EXPECT_EQ(obs.codigoAlMostrar, QStringLiteral("B2"));
    if (unico) EXPECT_EQ(r.Clave, QStringLiteral("B2"));
  }
}

TEST_F(AbrirFicha, NumeroSinVentanaNoAbreNadaNiAvisa) {
  // Called directly because abrir() would turn -1 into kFicha and open the test card. None of
  // these numbers may create a card or show a message.
  for (const qint32 numero : {98, -1, 27, 10, 1000}) {
    ArgumentosAbrirFicha a = args(false, QString());
    a.Ficha = numero;
    EXPECT_FALSE(AperturaFichas::AbrirFichaPorNumero(a).Abierta) << numero;
  }
  EXPECT_EQ(obs.creadas, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
  // A card whose part of the program is not installed says so.
  ArgumentosAbrirFicha a = args(false, QString());
  // Unlike the numbers above, 50 belongs to a card, only none is registered for it here, so the
  // refusal is announced.
  a.Ficha = 50;
  EXPECT_FALSE(AperturaFichas::AbrirFichaPorNumero(a).Abierta);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No implementado para esta ficha"));
  // Numbers outside the cards' range cannot even be registered.
  EXPECT_FALSE(FabricaFichas::Registrar(98, [](qint32) { return new FichaDePrueba; }));
  EXPECT_FALSE(FabricaFichas::Registrar(-1, [](qint32) { return new FichaDePrueba; }));
}

TEST_F(AbrirFicha, SinPermisoAvisaSalvoSiNoSeMuestra) {
  // The permission is refused by the card itself, so it has to be built before the answer is
  // known. That is why one deletion is expected although nothing was shown.
  preparar = [](FichaDePrueba& f) { f.PermisoOK(false); };
  for (const bool noMostrar : {false, true}) {
    mensajes.limpiar();
    obs = {};
    ArgumentosAbrirFicha a = args(false, QStringLiteral("A1"));
    // A caller that wants the card unseen gets no message box either: the refusal shows only in
    // Abierta being false and FormDevuelto being null.
    a.NoMostrar = noMostrar;
    const ResultadoAbrirFicha r = abrir(a);
    EXPECT_FALSE(r.Abierta);
    EXPECT_FALSE(r.FormDevuelto);
    EXPECT_EQ(obs.vecesMostrada, 0);
    EXPECT_EQ(obs.destruidas, 1) << "the prepared window is released";
    if (noMostrar) {
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al "
                                                        "administrador del sistema."));
    }
  }
}

// DEF holds every right: a window shut to him is one he declined at its own
// warning, and he is not told that he has no access.
TEST_F(AbrirFicha, UnaFichaQueDEFDeclinoNoLeDiceQueNoTieneAcceso) {
  preparar = [](FichaDePrueba& f) { f.PermisoOK(false); };
  // The current user is shared by the whole program, so the name found here is put back at the
  // end; the checks in the loop are EXPECTs and cannot skip that step.
  const QString antes = UsuarioActual::nombre();
  // "def" in lower case must be treated like "DEF". Of the three users only CAJERO gets the
  // message, though the card is closed to all of them.
  for (const char* usuario : {"DEF", "def", "CAJERO"}) {
    SCOPED_TRACE(usuario);
    UsuarioActual::establecer(QString::fromLatin1(usuario));
    mensajes.limpiar();
    obs = {};
    const ResultadoAbrirFicha r = abrir(args(false, QStringLiteral("A1")));
    EXPECT_FALSE(r.Abierta);
    EXPECT_EQ(obs.vecesMostrada, 0);
    EXPECT_EQ(mensajes.preguntas().size(), QString::fromLatin1(usuario) == QLatin1String("CAJERO") ? 1u : 0u);
  }
  UsuarioActual::establecer(antes);
}

TEST_F(AbrirFicha, ElLlamadorSoloRestringeLoQueLaFichaPermite) {
  // Each right is the card's AND the caller's: a caller passing true cannot give back what the
  // card denies, as the first row shows.
  const struct {
    bool ficha, llamador, resultado;
  } casos[] = {{false, true, false}, {true, false, false}, {true, true, true}, {false, false, false}};
  for (const auto& c : casos) {
    // The lambda holds the row by reference, so it is set anew on each turn and used only within
    // that turn.
    preparar = [&](FichaDePrueba& f) {
      f.PermitirEdicion(c.ficha);
      f.PermitirAgregar(c.ficha);
      f.PermitirEliminar(c.ficha);
    };
    ArgumentosAbrirFicha a = args(false, QString());
    a.PermitirEdicion = a.PermitirAgregar = a.PermitirEliminar = c.llamador;
    ASSERT_TRUE(abrir(a).Abierta);
    EXPECT_EQ(obs.permitirEdicion, c.resultado) << c.ficha << c.llamador;
    EXPECT_EQ(obs.permitirAgregar, c.resultado) << c.ficha << c.llamador;
    EXPECT_EQ(obs.permitirEliminar, c.resultado) << c.ficha << c.llamador;
  }
}

TEST_F(AbrirFicha, ClaveAgregarEnMayusculasYSeleccionadaSinElMiembro) {
  ArgumentosAbrirFicha a = args(false, QString());
  // Proposed without blanks to trim, but in lower case: the box must show it in capitals with the
  // whole text selected, so that typing replaces it.
  a.ClaveAgregar = QStringLiteral("nuevo banco");
  ASSERT_TRUE(abrir(a).Abierta);
  EXPECT_EQ(obs.codigoAlMostrar, QStringLiteral("NUEVO BANCO"));
  EXPECT_EQ(obs.seleccionAlMostrar, QStringLiteral("NUEVO BANCO"));

  // A card with the member receives the code and its box is left alone.
  obs = {};
  // A card that takes the proposed code itself receives it as the caller wrote it, in lower case;
  // the opening code neither raises it to capitals nor puts it in the box.
  preparar = [](FichaDePrueba& f) { f.aceptaClaveAgregar = true; };
  ASSERT_TRUE(abrir(a).Abierta);
  EXPECT_EQ(obs.claveAgregarRecibida, QStringLiteral("nuevo banco"));
  EXPECT_NE(obs.codigoAlMostrar, QStringLiteral("NUEVO BANCO"));
}

TEST_F(AbrirFicha, NoMostrarDevuelveLaVentanaPreparada) {
  QWidget padre;
  // A cursor other than the default arrow, so that the check below can tell an untouched or
  // restored cursor from one that was merely reset.
  padre.setCursor(Qt::PointingHandCursor);
  EstadoTranslucidez::establecerHabilitado(true);
  EstadoTranslucidez::establecerNivel(180);
  ArgumentosAbrirFicha a = args(false, QStringLiteral("A1"));
  a.NoMostrar = true;
  a.FPadre = &padre;
  ResultadoAbrirFicha r = abrir(a);
  // Switched off before the first ASSERT, which would leave the test at once and keep translucency
  // on for the tests that follow.
  EstadoTranslucidez::establecerHabilitado(false);
  ASSERT_TRUE(r.Abierta);
  ASSERT_TRUE(r.FormDevuelto);
  EXPECT_EQ(obs.vecesMostrada, 0);
  // The window now belongs to the result: it is still alive here, and releasing FormDevuelto below
  // is what deletes it.
  EXPECT_EQ(obs.destruidas, 0);
  EXPECT_EQ(padre.cursor().shape(), Qt::PointingHandCursor);
  // A card that is never shown leaves its parent opaque.
  EXPECT_DOUBLE_EQ(padre.windowOpacity(), 1.0);
  EXPECT_TRUE(r.FormDevuelto->DejarRegistro());
  r.FormDevuelto.reset();
  EXPECT_EQ(obs.destruidas, 1);
}

TEST_F(AbrirFicha, ElPadreEsperaYSeVuelveTranslucidoSoloMientrasSeMuestra) {
  QWidget padre;
  padre.setCursor(Qt::IBeamCursor);
  // The card watches this parent and notes its cursor and opacity while it is on screen, because
  // both are back to normal once abrir() returns.
  preparar = [&](FichaDePrueba& f) { f.padreVigilado = &padre; };
  EstadoTranslucidez::establecerHabilitado(true);
  EstadoTranslucidez::establecerNivel(180);
  ArgumentosAbrirFicha a = args(true, QStringLiteral("A1"));
  a.FPadre = &padre;
  ASSERT_TRUE(abrir(a).Abierta);
  EstadoTranslucidez::establecerHabilitado(false);
  EXPECT_EQ(obs.cursorPadreAlMostrar, Qt::WaitCursor);
  // Only the drop below 1 is checked, not the exact opacity that level 180 gives.
  EXPECT_LT(obs.opacidadPadreAlMostrar, 1.0);
  EXPECT_EQ(obs.padreAlMostrar, &padre) << "single-record mode shows the card over its parent";
  // The parent must get back the cursor it had, not the default one.
  EXPECT_EQ(padre.cursor().shape(), Qt::IBeamCursor);
  EXPECT_DOUBLE_EQ(padre.windowOpacity(), 1.0);

  // Multi-record mode on a key shows the card without an explicit owner.
  obs = {};
  ASSERT_TRUE(abrir(ArgumentosAbrirFicha{args(false, QStringLiteral("A1"))}).Abierta);
  a = args(false, QStringLiteral("A1"));
  a.FPadre = &padre;
  obs = {};
  ASSERT_TRUE(abrir(a).Abierta);
  // Without an owner the card is not tied to the parent, yet the parent given in FPadre still
  // shows the wait cursor meanwhile.
  EXPECT_EQ(obs.padreAlMostrar, nullptr);
  EXPECT_EQ(obs.cursorPadreAlMostrar, Qt::WaitCursor);
}

TEST_F(AbrirFicha, SinPadreLaFichaAbreIgual) {
  ASSERT_TRUE(abrir(args(true, QStringLiteral("B2"))).Abierta);
  EXPECT_EQ(obs.vecesMostrada, 1);
  EXPECT_EQ(obs.padreAlMostrar, nullptr);
}

TEST_F(AbrirFicha, LlenarCodigoFallidoDetieneSinMensaje) {
  // Failing to fill the code box stops the opening before anything is shown, and silently, whereas
  // an error while reading the record is announced.
  preparar = [](FichaDePrueba& f) { f.llenarCodigoOk = false; };
  EXPECT_FALSE(abrir(args(false, QStringLiteral("A1"))).Abierta);
  EXPECT_EQ(obs.vecesMostrada, 0);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(AbrirFicha, MiembrosOpcionalesEnSuOrdenYLecturasDeVuelta) {
  // A bare QObject is enough: the test only checks that the same pointer reaches the card.
  QObject transporte;
  preparar = [](FichaDePrueba& f) {
    f.tokAlTerminar = true;
    f.claveSecundaria = QStringLiteral("SEDE2");
  };
  ArgumentosAbrirFicha a = args(true, QStringLiteral("A1"));
  a.InfoAdic01 = QStringLiteral("cliente");
  // InfoAdic02 is left unset on purpose, so the card must be given the first and third values with
  // no call for the second.
  a.InfoAdic03 = 3;
  a.Transporte = &transporte;
  a.ForzarTouch = true;
  a.VentanaTopMost = true;
  a.CerrarAlGuardar = true;
  a.DevolverClaveSecundaria = true;
  a.ModoLite = 2;
  const ResultadoAbrirFicha r = abrir(a);
  ASSERT_TRUE(r.Abierta);
  EXPECT_EQ(obs.modoLite, 2);
  // Checks the order of the optional calls: top-most first, then the additional data, the
  // transport and touch. Only the first five entries are compared, so whatever the opening calls
  // later is free to change.
  EXPECT_EQ(obs.llamadas.mid(0, 5),
            QStringList({QStringLiteral("EstablecerVentanaTopMost"), QStringLiteral("local_InfoAdicional1"),
                         QStringLiteral("local_InfoAdicional3"), QStringLiteral("local_SetTransporte"),
                         QStringLiteral("ActivarTouch")}));
  EXPECT_EQ(obs.infos, QVariantList({QStringLiteral("cliente"), 3}));
  EXPECT_EQ(obs.transporte, &transporte);
  EXPECT_TRUE(obs.cerrarAlGuardar);
  // This is read back from the card, which sets its own flag as it finishes; it is looked at
  // because a transport was passed.
  EXPECT_TRUE(r.TransporteOK);
  EXPECT_EQ(r.ClaveSecundaria, QStringLiteral("SEDE2"));
  EXPECT_FALSE(r.Error);
}

TEST_F(AbrirFicha, SinTransporteNoSeLeeTOKYSinMiembroOpcionalLaFichaAbre) {
  preparar = [](FichaDePrueba& f) {
    // The card turns down both optional members. That must not count as a failure: it opens, and
    // the additional data is simply not delivered.
    f.tokAlTerminar = true;
    f.aceptaInfo = false;
    f.aceptaTouch = false;
  };
  ArgumentosAbrirFicha a = args(false, QString());
  a.InfoAdic02 = 5;
  a.ForzarTouch = true;
  const ResultadoAbrirFicha r = abrir(a);
  ASSERT_TRUE(r.Abierta);
  // The card did set its flag, but with no transport passed the flag is not read, so the result
  // stays false.
  EXPECT_FALSE(r.TransporteOK);
  EXPECT_TRUE(obs.infos.isEmpty());
}

TEST_F(AbrirFicha, PedirClaveSecundariaAUnaFichaQueNoLaTieneEsUnError) {
  ArgumentosAbrirFicha a = args(true, QStringLiteral("A1"));
  // The test card offers no secondary key unless claveSecundaria is set. The failure comes back in
  // r.Error instead of being thrown at the caller, and the card must still be deleted.
  a.DevolverClaveSecundaria = true;
  const ResultadoAbrirFicha r = abrir(a);
  EXPECT_FALSE(r.Abierta);
  ASSERT_TRUE(r.Error);
  EXPECT_EQ(r.Error->numero(), 438);
  EXPECT_EQ(obs.destruidas, 1);
}

TEST_F(AbrirFicha, FichaGenericaRecibeSuNumero) {
  preparar = [](FichaDePrueba& f) { f.setObjectName(QStringLiteral("frmFichasTipo2")); };
  qint32 numero = -1;
  // The window's object name decides whether it is told its number. The number is read while the
  // card is shown, since the card is gone when abrir() returns.
  preparar = [&](FichaDePrueba& f) {
    f.setObjectName(QStringLiteral("frmFichasTipo2"));
    f.alMostrar = [&](FichaDePrueba& g) { numero = g.Ficha(); };
  };
  ASSERT_TRUE(abrir(args(false, QString())).Abierta);
  EXPECT_EQ(numero, kFicha);

  // numero still holds 7 from the first opening, so finding -1 proves that the hook ran and read a
  // card whose number nobody set.
  preparar = [&](FichaDePrueba& f) { f.alMostrar = [&](FichaDePrueba& g) { numero = g.Ficha(); }; };
  ASSERT_TRUE(abrir(args(false, QString())).Abierta);
  EXPECT_EQ(numero, -1) << "any other window is left alone";
}

TEST_F(AbrirFicha, MostrarFichaDevuelveLaClaveSoloSiSePide) {
  // The key goes in and comes out through the same variable. It stays " b2 " when not asked for,
  // becomes "B2" when it is, and is left as it was when the card fails to open.
  QString clave = QStringLiteral(" b2 ");
  EXPECT_TRUE(AperturaFichas::MostrarFicha(kFicha, clave, true));
  EXPECT_EQ(clave, QStringLiteral(" b2 "));
  EXPECT_TRUE(AperturaFichas::MostrarFicha(kFicha, clave, true, true, true, true, true));
  EXPECT_EQ(clave, QStringLiteral("B2"));
  clave = QStringLiteral("ZZ");
  EXPECT_FALSE(AperturaFichas::MostrarFicha(kFicha, clave, true, true, true, true, true));
  EXPECT_EQ(clave, QStringLiteral("ZZ"));
}

TEST_F(AbrirFicha, ElServicioDelProgramaAbrePorLaFabrica) {
  ServiciosFichasFramework::Instalar();
  PeticionFicha p;
  p.numero = kFicha;
  p.clave = QStringLiteral("A1");
  p.registroUnico = true;
  QString devuelta;
  EXPECT_TRUE(Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &devuelta));
  EXPECT_EQ(devuelta, QStringLiteral("A1"));
  EXPECT_TRUE(mensajes.preguntas().empty());
  // A card nobody installed says so.
  p.numero = 60;
  EXPECT_FALSE(Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &devuelta));
  // devuelta still held "A1" from the opening before, so a failed request has to clear it, not
  // just leave it alone.
  EXPECT_TRUE(devuelta.isEmpty());
  // Uninstalled before the ASSERT, which could otherwise end the test with the service still in
  // place for the next ones.
  ServiciosFichasFramework::Desinstalar();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No implementado para esta ficha"));
}

// --- Handing the key back in multi-record mode asks the card's table.

class DevolverClave : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function, so this one
    // must stop by itself or it would use a database that is not there.
    if (IsSkipped() || HasFatalFailure()) return;
    // The second key is O'B, its quote doubled for SQL. It makes the table lookup prove that it
    // copes with a quote inside a key.
    for (const char* s : {"CREATE TABLE Bancos (idBanco VARCHAR(12) NOT NULL PRIMARY KEY, Nombre VARCHAR(40))",
                          "INSERT INTO Bancos (idBanco, Nombre) VALUES ('A1', 'Uno'), ('O''B', 'Comilla')"}) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << q.lastError().text().toStdString();
    }
    // The opening code reaches the database through Core, so Core is pointed at this object, which
    // works on the test's own connection.
    db_.Conexion(db());
    Core::EstablecerAplicacion(&db_, nullptr);
    FabricaFichas::Registrar(kFicha, [this](qint32) {
      auto* f = new FichaDePrueba;
      f->registros = {QStringLiteral("A1"), QStringLiteral("O'B")};
      f->tabla = QStringLiteral("Bancos");
      f->campoClave = QStringLiteral("idBanco");
      f->alMostrar = [this](FichaDePrueba& g) {
        // Plays the user typing in the code box while the card is open. With no value set, the box
        // keeps what the opening put there.
        if (tecleado) g.cmbCodigo()->setEditText(*tecleado);
      };
      return f;
    });
  }
  // Undone in reverse: the makers go first, then Core's pointer to db_, then db_'s hold on the
  // connection, and last the base class. It also runs after a skipped SetUp, so each step must
  // bear having nothing to undo.
  void TearDown() override {
    FabricaFichas::QuitarTodas();
    Core::EstablecerAplicacion(nullptr, nullptr);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
  std::optional<QString> tecleado;  // what the user leaves in the box
  MensajesGuionados mensajes;
};

TEST_P(DevolverClave, SoloUnaClaveGuardadaVuelveEnModoVarios) {
  // In multi-record mode the box's text comes back only if the table holds it: "ZZ" typed over
  // "A1" gives an empty key. In single-record mode the same "ZZ" comes back unchecked.
  const struct {
    bool unico;
    QString clave;
    std::optional<QString> tecleado;
    QString devuelta;
  } casos[] = {
      {false, QString(), QStringLiteral("A1"), QStringLiteral("A1")},
      {false, QString(), QStringLiteral("NUEVO"), QString()},  // a new code the user abandoned
      {false, QStringLiteral("A1"), std::nullopt, QStringLiteral("A1")},
      {false, QStringLiteral("O'B"), std::nullopt, QStringLiteral("O'B")},
      {false, QStringLiteral("A1"), QStringLiteral("ZZ"), QString()},
      {true, QStringLiteral("A1"), std::nullopt, QStringLiteral("A1")},
      {true, QStringLiteral("A1"), QStringLiteral("ZZ"), QStringLiteral("ZZ")},  // the box's text as it is
  };
  for (const auto& c : casos) {
    tecleado = c.tecleado;
    ArgumentosAbrirFicha a;
    a.Ficha = kFicha;
    a.RegistroUnico = c.unico;
    a.Clave = c.clave;
    a.DevolverClave = true;
    const ResultadoAbrirFicha r = AperturaFichas::AbrirFichaPorNumero(a);
    ASSERT_TRUE(r.Abierta) << c.clave.toStdString();
    EXPECT_EQ(r.Clave, c.devuelta) << c.unico << " " << c.clave.toStdString() << " "
                                   << c.tecleado.value_or(QString()).toStdString();
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(DevolverClave, SinTablaNiCampoNoHayClave) {
  // Takes the place of the maker from SetUp under the same number. This card names no table or key
  // field, so even "A1", which is in the table, cannot be confirmed and comes back empty.
  FabricaFichas::Registrar(kFicha, [](qint32) {
    auto* f = new FichaDePrueba;
    f->alMostrar = [](FichaDePrueba& g) { g.cmbCodigo()->setEditText(QStringLiteral("A1")); };
    return f;
  });
  ArgumentosAbrirFicha a;
  a.Ficha = kFicha;
  a.DevolverClave = true;
  const ResultadoAbrirFicha r = AperturaFichas::AbrirFichaPorNumero(a);
  ASSERT_TRUE(r.Abierta);
  EXPECT_TRUE(r.Clave.isEmpty());
}

// The program's card service, asked for one new element: the card opens
// with the code proposed, closes once saved and hands back what was saved;
// closed without a save it hands back nothing.
TEST_P(DevolverClave, UnaFichaPedidaParaAgregarProponeElCodigoYDevuelveLoGuardado) {
  ServiciosFichasFramework::Instalar();
  struct Visto {
    QString caja;
    bool cerrarAlGuardar = false;
  } visto;
  for (const bool guardar : {true, false}) {
    SCOPED_TRACE(guardar ? "saved" : "closed without saving");
    FabricaFichas::Registrar(kFicha, [&, guardar](qint32) {
      auto* f = new FichaDePrueba;
      f->registros = {QStringLiteral("A1")};
      f->tabla = QStringLiteral("Bancos");
      f->campoClave = QStringLiteral("idBanco");
      f->alMostrar = [&, guardar](FichaDePrueba& g) {
        visto.caja = g.cmbCodigo()->currentText();
        visto.cerrarAlGuardar = g.CerrarAlGuardar();
        if (guardar) {
          // Stands in for the card's save: the row goes straight into the table, under the code as
          // the box shows it, so the lookup after closing can find it.
          QSqlQuery q(db());
          ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Bancos (idBanco) VALUES ('%1')").arg(visto.caja)));
        }
      };
      return f;
    });
    PeticionFicha p;
    p.numero = kFicha;
    // The second turn needs another code: "NUEVO" was stored by the first, so it would be found
    // and handed back even without a save.
    p.claveAgregar = guardar ? QStringLiteral("nuevo") : QStringLiteral("otro");
    p.cerrarAlGuardar = true;
    // Starts with text in it, so the empty result of the unsaved turn proves that the service
    // cleared it.
    QString devuelta = QStringLiteral("x");
    ASSERT_TRUE(Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p, &devuelta));
    EXPECT_EQ(visto.caja, guardar ? QStringLiteral("NUEVO") : QStringLiteral("OTRO"));
    EXPECT_TRUE(visto.cerrarAlGuardar);
    EXPECT_EQ(devuelta, guardar ? QStringLiteral("NUEVO") : QString());
  }
  ServiciosFichasFramework::Desinstalar();
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// Runs the parameterised tests above once for each engine; without an instantiation they would
// have no parameter to run with.
VELMORA_EN_CADA_MOTOR(DevolverClave);

}  // namespace
