// The text printer object: its page settings, special values and
// emulation choice, the calls it refuses without changing anything, and
// the special command that goes straight to a printer.
#include <gtest/gtest.h>

#include <memory>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "SpoolerGrabado.h"
#include "clsJqdImpresoraTexto.h"
#include "clsRecordset.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"

namespace {

// Each test gets its own recording spooler and message collector. The spooler is shared with the
// printer objects, so a test can change its behaviour or look at its jobs while they are in use.
class PruebaImpresoraTexto : public ::testing::Test {
 protected:
  MensajesGuionados mensajes;
  std::shared_ptr<SpoolerGrabado> spooler = std::make_shared<SpoolerGrabado>();

  void SetUp() override {
    spooler->impresoras = {QStringLiteral("Recibos"), QStringLiteral("Etiquetas")};
    // The default is the second printer, so a job that lands in Recibos got there by its name and
    // not by falling back to the default.
    spooler->predeterminada = QStringLiteral("Etiquetas");
  }
};

}  // namespace

// The defaults give 60 body lines and neither header nor foot, which is the state a program starts
// from if it sets no margins.
TEST_F(PruebaImpresoraTexto, UnObjetoNuevo) {
  clsJqdImpresoraTexto t(spooler);
  const auto& e = t.Estado();
  EXPECT_EQ(e.LineasCuerpo, 60);
  EXPECT_EQ(e.BufferCuerpo.size(), 60);
  EXPECT_TRUE(e.BufferEncabezado.isEmpty());
  EXPECT_TRUE(e.BufferPie.isEmpty());
  EXPECT_FALSE(e.Pagina.cHojasSueltas);
  EXPECT_TRUE(e.Plantilla.Vacia());
  EXPECT_EQ(e.Registros, nullptr);
  EXPECT_EQ(e.CaracterIdentar, QByteArray(" "));
  EXPECT_EQ(t.Emulaciones().EmulacionEnUso(), 1);
  for (const QString& v : e.ValoresEspeciales) EXPECT_TRUE(v.isEmpty());
  // The tags of the template language, by function number.
  EXPECT_EQ(e.NombresFunciones[0], QStringLiteral("inicializar"));
  EXPECT_EQ(e.NombresFunciones[11], QStringLiteral("abrirgaveta"));
  EXPECT_EQ(e.NombresFunciones[19], QStringLiteral("barcode128"));
  // Functions 6 and 7 have no tag in the template language, so their names stay empty although the
  // numbers exist.
  EXPECT_TRUE(e.NombresFunciones[6].isEmpty());
  EXPECT_TRUE(e.NombresFunciones[7].isEmpty());
}

// The body is what remains of the page height after both margins, the header and the foot: 66 - 3
// - 3 - 5 - 2 = 53. At least one line must remain, so 10 - 4 - 5 = 1 is accepted and 10 - 5 - 5 =
// 0 is not. A negative header is refused although the sum would leave 61 lines.
TEST_F(PruebaImpresoraTexto, MargenesQueDejanCuerpoYLosQueNo) {
  const struct {
    int altura, superior, inferior, encabezado, pie;
    bool acepta;
    int cuerpo;
  } casos[] = {
      {66, 3, 3, 5, 2, true, 53},
      {66, 0, 0, 0, 0, true, 66},
      {10, 5, 5, 0, 0, false, 0},
      {10, 4, 5, 0, 0, true, 1},
      {66, 3, 3, 30, 30, false, 0},
      {66, 3, 3, -1, 0, false, 0},
  };
  for (const auto& c : casos) {
    clsJqdImpresoraTexto t(spooler);
    // Starts from a known accepted state with 40 - 2 - 2 - 3 - 1 = 32 body lines, a figure no case
    // below produces, so a refused call that changed something would be noticed.
    ASSERT_TRUE(t.EstablecerMargenesPagina(40, 2, 2, 1, true, 3, 1));
    const bool r = t.EstablecerMargenesPagina(c.altura, c.superior, c.inferior, 2, true, c.encabezado, c.pie);
    EXPECT_EQ(r, c.acepta) << c.altura << " " << c.superior << " " << c.inferior;
    const auto& e = t.Estado();
    if (!c.acepta) {
      // The previous settings stay in force.
      EXPECT_FALSE(t.UltimoError().isEmpty());
      EXPECT_EQ(e.LineasCuerpo, 32);
      EXPECT_EQ(e.Pagina.AlturaPagina, 40);
      EXPECT_EQ(e.BufferEncabezado.size(), 3);
      continue;
    }
    // The buffers must follow the new counts exactly, one entry per line; the indent of 2 replaces
    // the 1 set first.
    EXPECT_EQ(e.LineasCuerpo, c.cuerpo);
    EXPECT_EQ(e.BufferCuerpo.size(), c.cuerpo);
    EXPECT_EQ(e.BufferEncabezado.size(), c.encabezado);
    EXPECT_EQ(e.BufferPie.size(), c.pie);
    EXPECT_EQ(e.Pagina.Identar, 2);
  }
}

TEST_F(PruebaImpresoraTexto, ValoresEspeciales) {
  clsJqdImpresoraTexto t(spooler);
  EXPECT_TRUE(t.TagSpecial(20, QStringLiteral("último")));
  EXPECT_TRUE(t.TagSpecial(0, QStringLiteral("primero")));
  // Valid numbers run from 0 to 20, so 21 is the first one past the end.
  for (const int fuera : {21, -1, 100}) {
    EXPECT_FALSE(t.TagSpecial(fuera, QStringLiteral("x"))) << fuera;
    EXPECT_FALSE(t.UltimoError().isEmpty());
  }
  EXPECT_EQ(t.Estado().ValoresEspeciales[20], QStringLiteral("último"));
  EXPECT_EQ(t.Estado().ValoresEspeciales[0], QStringLiteral("primero"));
  // The refused calls must not have written to another slot either.
  for (int i = 1; i < 20; ++i) EXPECT_TRUE(t.Estado().ValoresEspeciales[static_cast<size_t>(i)].isEmpty());
}

// One object goes through all the cases in turn: 0 after 12 must give 1, which shows that an
// invalid number selects the first emulation and does not keep the previous one. The final 3 shows
// that valid choices still work after invalid ones.
TEST_F(PruebaImpresoraTexto, EmulacionFueraDeRangoEsLaPrimera) {
  clsJqdImpresoraTexto t(spooler);
  const struct {
    int pedida, enUso;
  } casos[] = {{4, 4}, {12, 12}, {0, 1}, {13, 1}, {-5, 1}, {3, 3}};
  for (const auto& c : casos) {
    t.Emulacion(c.pedida);
    EXPECT_EQ(t.Emulaciones().EmulacionEnUso(), c.enUso) << c.pedida;
  }
}

TEST_F(PruebaImpresoraTexto, ListaDeEmulaciones) {
  clsJqdImpresoraTexto t(spooler);
  // Starts with an old entry so that a result of 12 elements proves the list is replaced;
  // appending would give 13.
  QList<QPair<QString, int>> lista{{QStringLiteral("vieja"), 99}};
  t.LlenarMatrizEmulacion(lista);
  ASSERT_EQ(lista.size(), 12);
  // The number in each pair is the position plus one, and the text carries it with two digits.
  EXPECT_EQ(lista[0], qMakePair(QStringLiteral("01 Epson ESC/P"), 1));
  EXPECT_EQ(lista[8], qMakePair(QStringLiteral("09 (Libre)"), 9));
}

TEST_F(PruebaImpresoraTexto, ElRegistroPrestadoQuedaReferido) {
  clsJqdImpresoraTexto t(spooler);
  clsRecordset* nulo = nullptr;
  EXPECT_EQ(t.Estado().Registros, nulo);
  // Printing with no record set is refused before any printer is touched.
  QString nombre;
  EXPECT_FALSE(t.Imprimir(nombre));
  EXPECT_FALSE(t.UltimoError().isEmpty());
  EXPECT_TRUE(spooler->trabajos.empty());
  clsRecordset rs;
  EXPECT_TRUE(t.ReferenciarRS(rs));
  // The printer keeps the address of the caller's record set, not a copy, so the set has to
  // outlive its use. A second call replaces the reference.
  EXPECT_EQ(t.Estado().Registros, &rs);
  clsRecordset otro;
  EXPECT_TRUE(t.ReferenciarRS(otro));
  EXPECT_EQ(t.Estado().Registros, &otro);
}

// The name "recibos" must find the queue "Recibos" and the job must carry the queue's own
// spelling. Emulation 13 does not exist and falls back to 1, so it sends the same bytes as the
// first case.
TEST_F(PruebaImpresoraTexto, ComandoEspecialAbreLaGavetaDeCadaEmulacion) {
  const struct {
    int tipo;
    int emulacion;
    QByteArray bytes;
  } casos[] = {
      {1, 1, QByteArray("\x1B\x70\x00\x64\x64", 5)},
      {1, 3, QByteArray("\x1B\x70\x00\x3C\x78", 5)},
      {1, 4, QByteArray("\x1B\x07\x14\x14\x07", 5)},
      {1, 13, QByteArray("\x1B\x70\x00\x64\x64", 5)},
      // The label printers have no drawer, and other commands send nothing:
      // a job with no bytes.
      {1, 2, QByteArray()},
      {2, 3, QByteArray()},
  };
  for (const auto& c : casos) {
    // The spooler outlives each turn of the loop; without clearing it the count of one job would
    // fail from the second case on.
    spooler->trabajos.clear();
    clsJqdImpresoraTexto t(spooler);
    EXPECT_TRUE(t.ComandoEspecialImpresora(c.tipo, QStringLiteral("recibos"), c.emulacion)) << c.emulacion;
    ASSERT_EQ(spooler->trabajos.size(), 1u);
    EXPECT_EQ(spooler->trabajos[0].cola, QStringLiteral("Recibos"));
    EXPECT_EQ(spooler->trabajos[0].documento, QStringLiteral("Comando Especial Impresora"));
    EXPECT_EQ(spooler->Impresos(), QList<QByteArray>{c.bytes});
    // The emulation stays chosen for later prints.
    EXPECT_EQ(t.Emulaciones().EmulacionEnUso(), c.emulacion >= 1 && c.emulacion <= 12 ? c.emulacion : 1);
  }
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// A command can fail because the printer does not exist, the job is refused, the write fails or
// the job cannot be ended. In each case the call returns false, leaves an error text and nothing
// counts as printed.
TEST_F(PruebaImpresoraTexto, ComandoEspecialQueNoLlegaResponde) {
  enum class Falla { SinImpresora, Rechazo, Escritura, Fin };
  for (const Falla f : {Falla::SinImpresora, Falla::Rechazo, Falla::Escritura, Falla::Fin}) {
    // Undoes the failure set up in the previous turn, as all four share one spooler. The count of
    // writes goes back to 0 so that the 1 below refers to the first write of this turn.
    spooler->trabajos.clear();
    spooler->rechazanTrabajos.clear();
    spooler->escrituras = 0;
    spooler->escrituraRechazada = f == Falla::Escritura ? 1 : 0;
    spooler->finRechazado = f == Falla::Fin;
    if (f == Falla::Rechazo) spooler->rechazanTrabajos = {QStringLiteral("Recibos")};
    mensajes.limpiar();
    clsJqdImpresoraTexto t(spooler);
    const QString cola = f == Falla::SinImpresora ? QStringLiteral("Cocina") : QStringLiteral("Recibos");
    EXPECT_FALSE(t.ComandoEspecialImpresora(1, cola, 3)) << static_cast<int>(f);
    EXPECT_FALSE(t.UltimoError().isEmpty());
    EXPECT_TRUE(spooler->Impresos().isEmpty());
    // Only the printer that is not there is told to the user.
    EXPECT_EQ(mensajes.preguntas().size(), f == Falla::SinImpresora ? 1u : 0u);
  }
}

TEST_F(PruebaImpresoraTexto, SinAvisosElComandoNoMuestraNada) {
  clsJqdImpresoraTexto t(spooler);
  t.AvisarErrores(false);
  EXPECT_FALSE(t.ComandoEspecialImpresora(1, QStringLiteral("Cocina"), 1));
  EXPECT_TRUE(mensajes.preguntas().empty());
  // Turning the messages off silences the window but not the error text, which still names the
  // printer that was not found.
  EXPECT_TRUE(t.UltimoError().contains(QStringLiteral("Cocina")));
  // The default printer for an empty name.
  EXPECT_TRUE(t.ComandoEspecialImpresora(1, QString(), 1));
  // One job in total: the failed call to Cocina left none behind.
  ASSERT_EQ(spooler->trabajos.size(), 1u);
  EXPECT_EQ(spooler->trabajos[0].cola, QStringLiteral("Etiquetas"));
}

TEST_F(PruebaImpresoraTexto, LaGavetaSaleConLaSecuenciaEditada) {
  EntornoTemporal entorno;
  // Three different sequences for the same emulation and function, so the bytes of each job tell
  // which source it came from: the edited object, the built-in definition or the saved file.
  const QByteArray enMemoria("\x1B\x70\x00\x10\x10", 5);
  const QByteArray guardada("\x07\x07", 2);
  const QByteArray incorporada("\x1B\x07\x14\x14\x07", 5);
  {
    // An edit in memory prints on the object that holds it, and only there.
    clsJqdImpresoraTexto editor(spooler);
    // Changes the definitions held by this object and saves nothing, which is why `otro`, created
    // afterwards, still sends the built-in sequence.
    editor.Emulaciones().InicializarFuncionImpresion(4, fiAperturaGaveta, false, enMemoria);
    EXPECT_TRUE(editor.ComandoEspecialImpresora(1, QStringLiteral("Recibos"), 4));
    clsJqdImpresoraTexto otro(spooler);
    EXPECT_TRUE(otro.ComandoEspecialImpresora(1, QStringLiteral("Recibos"), 4));
  }
  {
    // Saves through a separate definitions object, so the stored sequence owes nothing to the edit
    // made in `editor`.
    clsJqdDefinicionImpresora definicion;
    definicion.InicializarFuncionImpresion(4, fiAperturaGaveta, false, guardada);
    ASSERT_TRUE(definicion.GuardarConfiguracionEmulacion(clsJqdDefinicionImpresora::RutaPorDefecto()));
  }
  // Once saved, every new printer object sends it.
  clsJqdImpresoraTexto nuevo(spooler);
  EXPECT_TRUE(nuevo.ComandoEspecialImpresora(1, QStringLiteral("Recibos"), 4));
  // The spooler is not cleared in this test, so the list holds the three jobs in the order they
  // were sent. The outer parentheses keep the macro from taking the commas inside the braces as
  // argument separators.
  EXPECT_EQ(spooler->Impresos(), (QList<QByteArray>{enMemoria, incorporada, guardada}));
}
