// The file the user's emulations are kept in: what a save writes, what a new
// text printer reads back, and what a cut-short save or a damaged file
// leaves.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "emulaciones/ArchivoEmulaciones.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "eventos/RegistroEventosEnMemoria.h"

#ifndef VELMORA_DATOS_EMULACIONES
#error "the tests' data folder is not set"
#endif

namespace {

// A file that cannot be opened gives a marker text instead of empty bytes, so a missing file never
// compares equal to an empty one.
QByteArray leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se pudo leer>");
}

// Succeeds only when every byte was accepted. Writing no bytes also counts as success, since 0 ==
// 0, which the empty-file case further down relies on. The folder must already exist, because
// QFile creates none.
bool escribir(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

class ArchivoEmulacion : public PruebaConEntorno {
 protected:
  QString ruta() const { return clsJqdDefinicionImpresora::RutaPorDefecto(); }
  // Entries other than the note of a missing file.
  int advertencias() const {
    int n = 0;
    // The comparison adds 1 for each entry of another type than Informacion, so warnings and
    // errors both count.
    for (const auto& e : eventos.entradas()) n += e.tipo != EntradaEvento::Informacion;
    return n;
  }
  // No test hands these two to a printer; the tests only look at what was recorded in them. Both
  // pile up until limpiar() is called, so tests that loop over cases clear them before counting.
  MensajesGuionados mensajes;
  RegistroEventosEnMemoria eventos;
};

TEST_F(ArchivoEmulacion, ElArchivoEstaEnLaCarpetaDeDatos) {
  EXPECT_EQ(ruta(), entorno.ruta(QStringLiteral("data/Zel_ImpTexto3.dat")));
  const clsJqdDefinicionImpresora d;
  EXPECT_EQ(d.RutaConfiguracion(), ruta());
  EXPECT_FALSE(QFile::exists(ruta())) << "creating a text printer writes nothing";
}

TEST_F(ArchivoEmulacion, LasIncorporadasSeGuardanComoElArchivoEsperado) {
  const clsJqdDefinicionImpresora d;
  ASSERT_TRUE(d.GuardarConfiguracionEmulacion(d.RutaConfiguracion()));
  // The expected bytes come from a file in the tests' data folder. The comparison is byte for
  // byte, so a change in indentation, attribute order or line ends fails here even if the XML
  // means the same.
  const QByteArray esperado = leer(QStringLiteral(VELMORA_DATOS_EMULACIONES "/emulaciones_incorporadas.xml"));
  EXPECT_EQ(leer(ruta()), esperado);
  // A second save with nothing edited gives the same bytes.
  ASSERT_TRUE(d.GuardarConfiguracionEmulacion(d.RutaConfiguracion()));
  EXPECT_EQ(leer(ruta()), esperado);
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_F(ArchivoEmulacion, LoEditadoYGuardadoLoLeeUnObjetoNuevo) {
  {
    clsJqdDefinicionImpresora d;
    // The name holds all the characters that would break the markup if written raw: angle
    // brackets, an ampersand and quotes.
    d.SetNombreEmulacion(5, QStringLiteral("Bixolon <SRP> & \"350\""));
    d.InicializarFuncionImpresion(5, 11, false, QByteArray::fromHex("1b70001932"));
    d.InicializarFuncionImpresion(5, 1, true, QByteArray::fromHex("1b4501"), QByteArray::fromHex("1b4500"));
    d.SetNombreEmulacion(2, QString());
    // XML holds no control characters; the rest of the file must survive one.
    d.SetNombreEmulacion(7, QStringLiteral("Cocina") + QChar(1) + QStringLiteral(" 2\r"));
    d.InicializarFuncionImpresion(1, 0, false, QByteArray::fromHex("1b401b74"));
    // No pair on emulation 1's form feed: a switch-off stored for it is kept
    // in the file but never printed.
    d.InicializarFuncionImpresion(1, 6, false, QByteArray::fromHex("0c"), QByteArray::fromHex("0d"));
    ASSERT_TRUE(d.GuardarConfiguracionEmulacion(d.RutaConfiguracion()));
  }
  // A fresh printer with no explicit load call: the constructor alone must pick up the saved file.
  clsJqdDefinicionImpresora nuevo;
  EXPECT_EQ(nuevo.NombreEmulacion(5), QStringLiteral("Bixolon <SRP> & \"350\""));
  // An emptied name must come back empty and not fall back to the built-in name of emulation 2.
  EXPECT_EQ(nuevo.NombreEmulacion(2), QString());
  EXPECT_EQ(nuevo.NombreEmulacion(3), QStringLiteral("Epson ESC/POS"));
  // Both the character 1 in the middle and the carriage return at the end are gone, while the
  // blank and the 2 between them stay.
  EXPECT_EQ(nuevo.NombreEmulacion(7), QStringLiteral("Cocina 2"));
  nuevo.setEmulacionEnUso(5);
  EXPECT_EQ(nuevo.Funcion(11, true), QByteArray::fromHex("1b70001932"));
  EXPECT_EQ(nuevo.Funcion(1, false), QByteArray::fromHex("1b4500"));
  nuevo.setEmulacionEnUso(1);
  EXPECT_EQ(nuevo.Funcion(0, true), QByteArray::fromHex("1b401b74"));
  // Function 6 is stored with its switch as false, so asking for its switch-off gives nothing
  // although 0D is in the table.
  EXPECT_EQ(nuevo.Funcion(6, false), QByteArray());
  // Starts as the opposite of the expected value, so the check below fails if the call leaves it
  // untouched.
  bool sw = true;
  QByteArray on, off;
  // Unlike Funcion, this look-up gives the stored entry as it is, including the 0D that is never
  // sent to the printer.
  nuevo.DevolverFuncionImpresion(1, 6, sw, on, off);
  EXPECT_FALSE(sw);
  EXPECT_EQ(off, QByteArray::fromHex("0d"));
  // The list counts from 0 and the emulations from 1, so emulation 5 is at index 4.
  EXPECT_EQ(nuevo.ListaEmulaciones()[4].first, QStringLiteral("05 Bixolon <SRP> & \"350\""));
  // Called without any printer object, so the edited name has to come from what was saved.
  EXPECT_EQ(clsJqdDefinicionImpresora::ListaEmulacionesGuardadas()[4].first,
            QStringLiteral("05 Bixolon <SRP> & \"350\""));
  EXPECT_EQ(advertencias(), 0);
}

TEST_F(ArchivoEmulacion, UnArchivoInservibleDejaLasIncorporadasYQuedaAnotado) {
  clsJqdDefinicionImpresora editada;
  editada.SetNombreEmulacion(1, QStringLiteral("Editada"));
  const QByteArray bueno = ArchivoEmulaciones::Documento(editada.Tabla());
  // Start of the last function 19 in the document. Searching from here places a fault in the final
  // entry, after everything else has been readable.
  const int ultimo = bueno.lastIndexOf("<valor19>");
  ASSERT_GT(ultimo, 0);
  // Gives a copy of the good document with one text replaced, the first match at or after desde.
  // Each case therefore has a single difference from a document that is known to load. If the text
  // is not found, the check reports it by name, so a case cannot quietly test the unchanged
  // document.
  auto cambiado = [&](const QByteArray& de, const QByteArray& a, int desde = 0) {
    QByteArray b = bueno;
    const int i = b.indexOf(de, desde);
    EXPECT_GE(i, 0) << de.constData();
    return b.replace(i, de.size(), a);
  };
  struct Caso {
    const char* nombre;
    QByteArray bytes;
  };
  // The cases cover the header, the XML itself and the contents. For example, turning id 2 into 1
  // leaves twelve emulations, but with two numbered 1 and none numbered 2, so counting them would
  // not reveal the fault.
  const Caso casos[] = {
      {"otra versión", cambiado("version=\"0.1\"", "version=\"0.2\"")},
      {"sin versión", cambiado("version=\"0.1\" ", "")},
      {"otra cantidad", cambiado("cantidad=\"12\"", "cantidad=\"13\"")},
      {"cortado", bueno.left(bueno.size() / 2)},
      {"vacío", QByteArray()},
      {"no es XML", QByteArray("hola")},
      {"otra raíz", cambiado("<Emulaciones ", "<Emulacion ")},
      // The fault stands after the edited emulation 1: none of the file
      // may be taken.
      {"hexadecimal malo", cambiado("<on></on>", "<on>1B 4G</on>", ultimo)},
      {"pares pegados", cambiado("<on></on>", "<on>1B40A</on>", ultimo)},
      {"id repetido", cambiado("<id>2</id>", "<id>1</id>")},
      {"id fuera de rango", cambiado("<id>12</id>", "<id>13</id>")},
      {"falta una función", cambiado("<valor19>", "<valor20>", ultimo)},
      {"elemento de más", cambiado("</emulacion>", "<otro/></emulacion>")},
      {"una emulación de menos", bueno.left(bueno.lastIndexOf("<emulacion>")) + "</Emulaciones>\n"},
      {"entidades", QByteArray("<?xml version=\"1.0\"?><!DOCTYPE Emulaciones [<!ENTITY a \"b\">]>") +
                        bueno.mid(bueno.indexOf("<Emulaciones"))},
      {"dos raíces", bueno + "<Emulaciones/>"},
  };
  // Nothing has been saved in this test, so the data folder may not exist yet and writing the file
  // directly would fail.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta()).absolutePath()));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Without this the count of one entry below would include the notes of the earlier cases.
    eventos.limpiar();
    ASSERT_TRUE(escribir(ruta(), c.bytes));
    const clsJqdDefinicionImpresora d;
    // Comparing the whole table also catches a partial load: the name "Editada" of emulation 1
    // must not remain when the fault comes later.
    EXPECT_EQ(d.Tabla(), clsJqdDefinicionImpresora::TablaIncorporada());
    // Stops the test here if the count is wrong, because the next lines index the first entry.
    ASSERT_EQ(eventos.entradas().size(), 1u);
    EXPECT_EQ(eventos.entradas()[0].tipo, EntradaEvento::Advertencia);
    ASSERT_EQ(eventos.entradas()[0].textos.size(), 1);
    EXPECT_TRUE(eventos.entradas()[0].textos[0].contains(ruta())) << eventos.entradas()[0].textos[0].toStdString();
    EXPECT_TRUE(mensajes.preguntas().empty()) << "a bad file is no question for the user";
  }
  // The unchanged document is read.
  ASSERT_TRUE(escribir(ruta(), bueno));
  eventos.limpiar();
  // The control for all the cases above: the same document without a change loads, so each
  // rejection comes from its one replacement.
  EXPECT_EQ(clsJqdDefinicionImpresora().NombreEmulacion(1), QStringLiteral("Editada"));
  EXPECT_EQ(advertencias(), 0);
}

TEST_F(ArchivoEmulacion, UnArchivoSinSangriasYConElementosVaciosCortosSeLee) {
  clsJqdDefinicionImpresora editada;
  editada.SetNombreEmulacion(9, QStringLiteral("Térmica"));
  editada.InicializarFuncionImpresion(9, 18, false, QByteArray::fromHex("1d5600"));
  // The same document as another XML writer may leave it: no blanks between
  // the elements, empty elements closed in their short form, a declaration
  // without encoding.
  QString texto = QString::fromUtf8(ArchivoEmulaciones::Documento(editada.Tabla()));
  // Only blanks that lie directly between two tags are removed, so blanks inside a name such as
  // "Epson ESC/POS" stay.
  texto.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
  texto.replace(QStringLiteral("<on></on>"), QStringLiteral("<on/>"));
  texto.replace(QStringLiteral("<off></off>"), QStringLiteral("<off/>"));
  texto.replace(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<?xml version=\"1.0\"?>"));
  // Proves that the replacements really took effect. Had the writer's layout changed, they would
  // match nothing and the test would pass without trying the compact form.
  ASSERT_TRUE(texto.contains(QStringLiteral("</valor0><valor1><on/><off/></valor1>")));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(ruta()).absolutePath()));
  ASSERT_TRUE(escribir(ruta(), texto.toUtf8()));
  const clsJqdDefinicionImpresora d;
  EXPECT_EQ(d.NombreEmulacion(9), QStringLiteral("Térmica"));
  EXPECT_EQ(d.Tabla(), editada.Tabla());
  EXPECT_EQ(advertencias(), 0);
}

TEST_F(ArchivoEmulacion, SinArchivoQuedanLasIncorporadas) {
  const clsJqdDefinicionImpresora d;
  EXPECT_EQ(d.Tabla(), clsJqdDefinicionImpresora::TablaIncorporada());
  EXPECT_TRUE(mensajes.preguntas().empty());
  // A note about the missing file is allowed here; only an entry of type Error is not.
  for (const auto& e : eventos.entradas()) EXPECT_NE(e.tipo, EntradaEvento::Error);
}

TEST_F(ArchivoEmulacion, UnaCarpetaSinEscrituraDaElAvisoConLaRuta) {
  ASSERT_TRUE(QDir().mkpath(entorno.ruta(QStringLiteral("otra"))));
  ASSERT_TRUE(escribir(entorno.ruta(QStringLiteral("archivo")), "x"));
  const QString rutas[] = {
      // Nobody, root included, creates files there.
      QStringLiteral("/proc/Zel_ImpTexto3.dat"),
      // The folder is a file.
      entorno.ruta(QStringLiteral("archivo/Zel_ImpTexto3.dat")),
      // The file is a folder.
      entorno.ruta(QStringLiteral("otra")),
      QString(),
  };
  clsJqdDefinicionImpresora d;
  d.SetNombreEmulacion(6, QStringLiteral("Sin guardar"));
  const TablaEmulaciones antes = d.Tabla();
  for (const auto& r : rutas) {
    SCOPED_TRACE(r.toStdString());
    // Each path must bring exactly one message of its own, so the earlier one is cleared first.
    mensajes.limpiar();
    EXPECT_FALSE(d.GuardarConfiguracionEmulacion(r));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    // The path closes the message as it was passed in. For the empty path the text simply ends
    // after the line break.
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error al intentar guardar las opciones de emulación\n\n"
                                                      "Favor verifique el acceso al siguiente archivo:\n") +
                                           r);
    // Only the bits under 0x70 are compared; the other bits of the style may change without
    // failing the test.
    EXPECT_EQ(mensajes.ultima().estilo & 0x70, 16);
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  }
  // A failed save must leave the edits in memory, so the user can try again with another path.
  EXPECT_EQ(d.Tabla(), antes);
  EXPECT_EQ(leer(entorno.ruta(QStringLiteral("archivo"))), QByteArray("x"));
}

TEST_F(ArchivoEmulacion, UnaCarpetaDeSoloLecturaNoPierdeElArchivoAnterior) {
  // Root passes over folder permissions, so the save would succeed and the test would prove
  // nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  const QString carpeta = entorno.ruta(QStringLiteral("ro"));
  ASSERT_TRUE(QDir().mkpath(carpeta));
  const QString r = carpeta + QStringLiteral("/Zel_ImpTexto3.dat");
  ASSERT_TRUE(escribir(r, "anterior"));
  // The folder can be entered and read but takes no new entries, while the old file itself stays
  // writable. Overwriting it in place would therefore succeed; the save is expected to fail
  // because it needs a new entry in the folder before touching the old file.
  ASSERT_TRUE(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_FALSE(clsJqdDefinicionImpresora().GuardarConfiguracionEmulacion(r));
  // Gives write permission back before the checks, since a folder without it cannot have its
  // contents deleted afterwards.
  QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(leer(r), QByteArray("anterior"));
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.endsWith(r));
}

TEST_F(ArchivoEmulacion, UnGuardadoMatadoDejaElArchivoViejoOElNuevoEnteros) {
  clsJqdDefinicionImpresora viejo;
  clsJqdDefinicionImpresora nuevo;
  // Fills 8 emulations of 20 functions with two 64-byte sequences each, 20480 bytes in all. The
  // two documents thus differ widely in size and content, and a mixture of both would match
  // neither.
  for (int e = 5; e <= 12; ++e) {
    nuevo.SetNombreEmulacion(e, QStringLiteral("Editada %1").arg(e));
    for (int f = 0; f < 20; ++f)
      nuevo.InicializarFuncionImpresion(e, f, nuevo.DevolverSwiche(e, f), QByteArray(64, static_cast<char>(e)),
                                        QByteArray(64, 'z'));
  }
  const QByteArray docViejo = ArchivoEmulaciones::Documento(viejo.Tabla());
  const QByteArray docNuevo = ArchivoEmulaciones::Documento(nuevo.Tabla());
  // Puts a whole file in place before the first child starts, so there is an old version to keep
  // from the first round on.
  ASSERT_TRUE(viejo.GuardarConfiguracionEmulacion(ruta()));

  for (int ronda = 0; ronda < 8; ++ronda) {
    SCOPED_TRACE(ronda);
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    // The child never leaves this block: it saves until it is killed, or ends with _exit, which
    // skips the test framework's exit handling in the copied process.
    if (hijo == 0) {
      close(tubo[0]);
      for (long i = 0;; ++i) {
        // Even rounds write the new table and odd ones the old, so each save replaces a file with
        // different contents.
        if (!(i % 2 ? viejo : nuevo).GuardarConfiguracionEmulacion(ruta())) _exit(3);
        // Signals the parent once, after the fourth save, and goes on saving. The kill then lands
        // in a running series of saves and not during start-up.
        if (i == 3) (void)!write(tubo[1], "l", 1);
      }
    }
    // The parent must drop its own writing end. Otherwise read would wait forever if the child
    // died before sending its byte, instead of returning 0.
    close(tubo[1]);
    char c = 0;
    ASSERT_EQ(read(tubo[0], &c, 1), 1) << "the child never saved";
    close(tubo[0]);
    // The wait grows from 300 to 5200 microseconds over the eight rounds, so the kill falls at
    // different moments of a save.
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * ronda));
    ASSERT_EQ(kill(hijo, SIGKILL), 0);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    // A child that ended through _exit(3) because a save failed was not stopped by a signal, and
    // is reported here.
    ASSERT_TRUE(WIFSIGNALED(estado)) << "the child stopped by itself: " << estado;

    const QByteArray quedo = leer(ruta());
    EXPECT_TRUE(quedo == docViejo || quedo == docNuevo) << "a file of " << quedo.size() << " bytes";
    eventos.limpiar();
    // Beyond the byte comparison, a new printer must load the file without a warning and hold one
    // of the two tables complete.
    const clsJqdDefinicionImpresora leido;
    EXPECT_TRUE(leido.Tabla() == viejo.Tabla() || leido.Tabla() == nuevo.Tabla());
    EXPECT_EQ(advertencias(), 0);
  }
}

}  // namespace
