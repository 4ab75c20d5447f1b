// The utility's settings in the option store (defaults on a fresh machine,
// what a second object keeps, the sealed mail password), the choice of the
// unattended mode and the batch job "/e1" with its failures.
#include <gtest/gtest.h>

#include <QStringList>

#include "AyudaOpciones.h"
#include "ServicioPrestado.h"
#include "ServiciosImpExpLibreria.h"
#include "ServiciosSeguridad.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/LineaComandos.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsImpExp.h"
#include "eventos/IRegistroEventos.h"
#include "eventos/RegistroEventos.h"
#include "opciones/clsOpcionManager.h"

using namespace ayuda_opciones;

namespace {
// A fixed day makes the date defaults predictable: day 5, month 3 and year 2026 in the first test
// all come from here.
const QDate kHoy(2026, 3, 5);
// The default destination folder is built on this path, with /Exportar/Archivo Ventas Ferrow/
// appended.
const QString kDatos = QStringLiteral("/srv/velmora/datos");

class ImpExpOpciones : public PruebaOpciones {};

TEST_F(ImpExpOpciones, UnaMaquinaNuevaTomaLosValoresPredeterminados) {
  clsOpcionManager o(zel);
  clsImpExp ie(o, kHoy, kDatos);
  // Every default is compared through Texto, including the numeric ones, so the table also fixes
  // how numbers turn into text: hour 19 reads as "19" and minute 0 as "0", not as an empty text.
  struct Caso {
    int clave;
    QString texto;
  };
  const Caso casos[] = {
      {clsImpExp::eCodigoTienda, QStringLiteral("codigo_local")},
      {clsImpExp::eFechaReporteDia, QStringLiteral("5")},
      {clsImpExp::eFechaReporteMes, QStringLiteral("3")},
      {clsImpExp::eFechaReporteAnno, QStringLiteral("2026")},
      {clsImpExp::eHoraFinalVentaHoras, QStringLiteral("19")},
      {clsImpExp::eHoraFinalVentaMinutos, QStringLiteral("0")},
      {clsImpExp::eCarpetaDestino, QStringLiteral("/srv/velmora/datos/Exportar/Archivo Ventas Ferrow/")},
      {clsImpExp::eEnviarEmail, QStringLiteral("0")},
      {clsImpExp::eNombreArchivo, QString()},
      {clsImpExp::eSVentasServidor, QStringLiteral("localhost")},
      {clsImpExp::eSVentasOffsetDia, QStringLiteral("1")},
      {clsImpExp::eSVentasOffsetMes, QStringLiteral("1")},
      {clsImpExp::eSVentasOffsetAnno, QStringLiteral("2006")},
      {clsImpExp::eMostrarComillas, QStringLiteral("1")},
      {clsImpExp::eRutaUltimoArchivo, QString()},
      {clsImpExp::eSMTPServidor, QString()},
      {clsImpExp::eSMTPPuerto, QStringLiteral("587")},
      {clsImpExp::eSMTPSeguridad, QStringLiteral("1")},
      {clsImpExp::eSMTPContrasena, QString()},
  };
  for (const Caso& c : casos) EXPECT_EQ(ie.Texto(c.clave), c.texto) << clsImpExp::NombreValor(c.clave).toStdString();
  // Keys 11 and 12 are texts holding a number.
  EXPECT_EQ(ie.Numero(clsImpExp::eSVentasOffsetDia), 1);
  // An unknown key is harmless to ask for: reading gives an empty text and writing is refused with
  // false.
  EXPECT_EQ(ie.Texto(99), QString());
  EXPECT_FALSE(ie.Establecer(99, 1));
}

TEST_F(ImpExpOpciones, LoGuardadoSobreviveAOtroObjetoYOtroDia) {
  {
    // The inner block matters because its end destroys first the settings object and then the
    // manager, which is when the value set without immediate saving reaches the store.
    clsOpcionManager o(zel);
    clsImpExp ie(o, kHoy, kDatos);
    ASSERT_TRUE(ie.Establecer(clsImpExp::eCodigoTienda, QStringLiteral("T-014")));
    ASSERT_TRUE(ie.Establecer(clsImpExp::eFechaReporteDia, 28));
    ASSERT_TRUE(ie.Establecer(clsImpExp::eHoraFinalVentaHoras, 22));
    ASSERT_TRUE(ie.Establecer(clsImpExp::eCarpetaDestino, QStringLiteral("/tmp/ferrow/")));
    // Not at once: the release of the object saves it.
    ASSERT_TRUE(ie.Establecer(clsImpExp::eNombreArchivo, QStringLiteral("ventas.txt"), false));
  }
  // A new manager starts without the values of the earlier one, so what is read below must come
  // from the store.
  clsOpcionManager o(zel);
  // Two objects in one run: the second registration keeps the values.
  for (int vez = 0; vez < 2; ++vez) {
    // The later day separates stored values from computed ones. Day 28 was saved and stays,
    // although this object is created on the 9th, while the month was not saved and so becomes 1,
    // for January.
    clsImpExp ie(o, QDate(2027, 1, 9), kDatos);
    EXPECT_EQ(ie.Texto(clsImpExp::eCodigoTienda), QStringLiteral("T-014"));
    EXPECT_EQ(ie.Numero(clsImpExp::eFechaReporteDia), 28);
    // Never stored: it follows the day the object is created.
    EXPECT_EQ(ie.Numero(clsImpExp::eFechaReporteMes), 1);
    EXPECT_EQ(ie.Numero(clsImpExp::eHoraFinalVentaHoras), 22);
    EXPECT_EQ(ie.Texto(clsImpExp::eCarpetaDestino), QStringLiteral("/tmp/ferrow/"));
    EXPECT_EQ(ie.Texto(clsImpExp::eNombreArchivo, true), QStringLiteral("ventas.txt"));
  }
}

TEST_F(ImpExpOpciones, LaContrasenaDelCorreoSeGuardaSellada) {
  const QString clave = QStringLiteral("Pa55-correo-ñ");
  {
    clsOpcionManager o(zel);
    clsImpExp ie(o, kHoy, kDatos);
    ASSERT_TRUE(ie.Establecer(clsImpExp::eSMTPContrasena, clave));
    ASSERT_TRUE(ie.Establecer(clsImpExp::eSMTPUsuario, QStringLiteral("ventas@tienda.do")));
  }
  // The raw bytes are read after the block has released its objects, so everything pending is on
  // disk. Finding the mail user in them proves that the right files were read, without which the
  // absence of the password would mean nothing.
  const QByteArray archivos = archivosDelRegistro();
  EXPECT_FALSE(archivos.contains(clave.toUtf8()));
  EXPECT_TRUE(archivos.contains("vsb1:"));
  EXPECT_TRUE(archivos.contains("ventas@tienda.do"));  // only the password is sealed
  // A fresh pair of objects must get the clear text back, with its non-ASCII letter intact.
  clsOpcionManager o(zel);
  clsImpExp ie(o, kHoy, kDatos);
  EXPECT_EQ(ie.Texto(clsImpExp::eSMTPContrasena, true), clave);
}

// Letter case is ignored but spaces are not trimmed: a leading or trailing space, a shorter word
// or an empty text all fall outside the unattended mode.
TEST(ImpExpModo, SoloFerrowEnCualquierLetraEsElModoDesatendido) {
  struct Caso {
    const char* modo;
    bool ferrow;
  };
  for (const Caso& c : {Caso{"ferrow", true}, Caso{"FERROW", true}, Caso{"FeRRoW", true}, Caso{"ferrow ", false},
                        Caso{" ferrow", false}, Caso{"", false}, Caso{"ferro", false}})
    EXPECT_EQ(clsImpExp::EsModoFerrow(QString::fromUtf8(c.modo)), c.ferrow) << c.modo;
}

// Answers every permission request with the value of permitir and notes it as number and user, for
// instance "20098:DEF". It also checks that the batch job asks neither for someone else's
// authorisation nor for a refusal to be shown, as nobody is there to respond.
class SeguridadFija : public ServiciosSeguridad {
 public:
  bool permitir = false;
  QStringList pedidos;
  bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString&, bool permitirAutorizacion,
                        bool mostrarNegado, QString*) override {
    EXPECT_FALSE(permitirAutorizacion);
    EXPECT_FALSE(mostrarNegado);
    pedidos << QStringLiteral("%1:%2").arg(permiso).arg(usuario);
    return permitir;
  }
};

class Grabador : public IRegistroEventos {
 public:
  QStringList textos;
  bool registrar(const EntradaEvento& e) override {
    // value(0) gives an empty text when an event carries no texts, so such an event still leaves
    // an entry to compare.
    textos << e.textos.value(0);
    return true;
  }
};

// gtest builds a new fixture for each test, so permission starts as denied and the lists of
// requests and events start empty.
class TrabajoE1 : public PruebaOpciones {
 protected:
  void SetUp() override {
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    RegistroEventos::establecer(&eventos);
    UsuarioActual::establecer(QString());
    ServiciosImpExpLibreria::Instalar(lotes);
  }
  void TearDown() override {
    // The event log and the service registry are reached through static calls and were given
    // pointers to members of this fixture, so they must be cleared before it is destroyed. The
    // current user is reset as well, or ANA would carry over into a later test.
    RegistroEventos::establecer(nullptr);
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosImpExp>();
    UsuarioActual::establecer(QString());
  }
  // The text goes through the same parser as a real command line, so the option's spelling is
  // tested along with the job.
  ResultadoModoLote correr() { return lotes.ejecutar(LineaComandos::analizar(QStringLiteral("/e1"))); }
  SeguridadFija seguridad;
  Grabador eventos;
  EjecutorModosLote lotes;
};

TEST_F(TrabajoE1, SinElPermisoFallaConSuMotivoEnElRegistroYSinVentana) {
  // Without this check a job that was not installed could pass for one that failed.
  ASSERT_TRUE(lotes.disponible(QStringLiteral("/e1")));
  const ResultadoModoLote r = correr();
  EXPECT_EQ(r.codigoSalida, clsImpExp::kSalidaFallida);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("20098")));
  // With no current user set, the permission is requested for DEF; the next test sets ANA and sees
  // that name instead.
  EXPECT_EQ(seguridad.pedidos, QStringList{QStringLiteral("20098:DEF")});
  EXPECT_EQ(eventos.textos, QStringList{r.mensaje});
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(TrabajoE1, ConElPermisoPeroSinSesionTambienFalla) {
  seguridad.permitir = true;
  UsuarioActual::establecer(QStringLiteral("ANA"));
  const ResultadoModoLote r = correr();
  EXPECT_NE(r.codigoSalida, 0);
  EXPECT_FALSE(r.mensaje.isEmpty());
  // The single entry shows that permission was asked once and for the logged user. As it was
  // granted, the failure must come from a later step.
  EXPECT_EQ(seguridad.pedidos, QStringList{QStringLiteral("20098:ANA")});
  EXPECT_EQ(eventos.textos, QStringList{r.mensaje});
}

TEST_F(TrabajoE1, LaExportacionFerrowSinBaseDeDatosOCompaniaNoSeDaPorHecha) {
  clsOpcionManager o(zel);
  clsImpExp ie(o, kHoy, kDatos);
  ResultadoModoLote r = ie.VentanaImpExp(QStringLiteral("Ferrow"));
  EXPECT_EQ(r.codigoSalida, clsImpExp::kSalidaFallida);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("base de datos")));
  // This clsDB has no connection, yet the message is about the company, so an empty company is
  // caught before any query is tried.
  clsDB db;
  ie.EstablecerOrigenVentas(&db, QString(), QStringLiteral("DEF"));
  r = ie.VentanaImpExp(QStringLiteral("Ferrow"));
  EXPECT_EQ(r.codigoSalida, clsImpExp::kSalidaFallida);
  EXPECT_TRUE(r.mensaje.contains(QStringLiteral("compañía")));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(TrabajoE1, OtroTextoAbreLaVentanaInstalada) {
  clsOpcionManager o(zel);
  clsImpExp ie(o, kHoy, kDatos);
  // The window opener is static and outlasts the object. Emptying it first shows that a run with
  // no window installed fails instead of reporting success.
  clsImpExp::EstablecerVentana({});
  EXPECT_NE(ie.VentanaImpExp(QString()).codigoSalida, 0);
  int abierta = 0;
  clsImpExp::EstablecerVentana([&](clsImpExp& i, QWidget*) {
    EXPECT_EQ(&i, &ie);
    ++abierta;
    return true;
  });
  // The trailing space keeps this text out of the unattended mode, so the window opens. The
  // opener's true becomes exit code 0.
  EXPECT_EQ(ie.VentanaImpExp(QStringLiteral("ferrow ")).codigoSalida, 0);
  EXPECT_EQ(abierta, 1);
  // The opener captures locals of this test by reference and must not stay installed after it
  // ends.
  clsImpExp::EstablecerVentana({});
}
}  // namespace
