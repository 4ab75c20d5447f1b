// The twelve emulations as a new text printer holds them, their look-ups and
// the hexadecimal notation users type sequences in.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <QComboBox>
#include <QListWidgetItem>
#include <QListWidget>

#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "errores/ErrorVB.h"
#include "ui/ListaEmulacionesControl.h"
#include "utilidades/FuncionesVuzazir.h"

namespace {

// Turns the spaced notation of the tables into bytes: "1B 40" gives two bytes and "" gives none.
QByteArray hex(const char* texto) { return QByteArray::fromHex(QByteArray(texto).replace(' ', "")); }

// One expected entry: the emulation counted from 1, the function from 0, whether it is an on/off
// pair, and both sequences in spaced hexadecimal.
struct CasoIncorporado {
  int emulacion;
  int funcion;
  bool swiche;
  const char* activar;
  const char* desactivar;
};

// Every entry of the four built-in emulations; an entry not listed is
// empty and no pair.
const CasoIncorporado kIncorporadas[] = {
    {1, 0, false, "1B 40", ""},          {1, 1, true, "1B 45", "1B 46"},
    {1, 2, true, "1B 2D 01", "1B 2D 00"}, {1, 3, true, "1B 34", "1B 35"},
    {1, 4, true, "0F", "12"},            {1, 5, true, "1B 0E", "1B 14"},
    {1, 6, false, "0C", ""},             {1, 7, false, "1B 43", ""},
    {1, 8, false, "1B 21 00", ""},       {1, 9, false, "1B 21 01", ""},
    {1, 10, false, "0A", ""},            {1, 11, false, "1B 70 00 64 64", ""},
    {1, 12, true, "", ""},               {1, 13, false, "1B 61 00", ""},
    {1, 14, false, "1B 61 01", ""},      {1, 15, false, "1B 61 02", ""},
    {1, 16, true, "", ""},               {1, 19, true, "", ""},

    {2, 1, true, "", ""},                {2, 2, true, "", ""},
    {2, 3, true, "", ""},                {2, 4, true, "", ""},
    {2, 5, true, "", ""},                {2, 6, false, "0C", ""},
    {2, 10, false, "0A", ""},

    {3, 0, false, "1B 40", ""},          {3, 1, true, "1B 45 01", "1B 45 00"},
    {3, 2, true, "1B 2D 01", "1B 2D 00"}, {3, 5, true, "1B 21 20", "1B 21 00"},
    {3, 10, false, "0A", ""},            {3, 11, false, "1B 70 00 3C 78", ""},
    {3, 12, true, "1D 68 51 1D 6B 04", "00"},
    {3, 13, false, "1B 61 00", ""},      {3, 14, false, "1B 61 01", ""},
    {3, 15, false, "1B 61 02", ""},      {3, 16, true, "1B 21 10", "1B 21 00"},
    {3, 17, true, "1D 42 01", "1D 42 00"}, {3, 18, false, "1D 56 01", ""},
    {3, 19, true, "", ""},

    {4, 0, false, "1B 40", ""},          {4, 1, true, "1B 45", "1B 46"},
    {4, 2, true, "1B 2D 01", "1B 2D 00"}, {4, 3, true, "", ""},
    {4, 4, true, "", ""},                {4, 5, true, "0E", "14"},
    {4, 6, false, "0C", ""},             {4, 7, false, "1B 43", ""},
    {4, 8, false, "1B 1B 4D", ""},       {4, 9, false, "1B 1B 50", ""},
    {4, 10, false, "0A", ""},            {4, 11, false, "1B 07 14 14 07", ""},
    {4, 12, true, "", ""},               {4, 13, false, "1B 1D 61 00", ""},
    {4, 14, false, "1B 1D 61 01", ""},   {4, 15, false, "1B 1D 61 02", ""},
    {4, 16, true, "1B 68 01", "1B 68 00"}, {4, 17, true, "1B 34", "1B 35"},
    {4, 18, false, "1B 64 30", ""},      {4, 19, true, "", ""},
};

// No test of this class saves a file, so the printers created here start from the built-in table.
class Definicion : public PruebaConEntorno {};

TEST_F(Definicion, LasIncorporadasTienenSusBytesEntradaPorEntrada) {
  const clsJqdDefinicionImpresora d;
  const QString nombres[] = {QStringLiteral("Epson ESC/P"), QStringLiteral("Impresoras Etiquetadoras EPL"),
                             QStringLiteral("Epson ESC/POS"), QStringLiteral("Star Micronics (Matriz de Punto)")};
  // Walks all 20 functions of the four emulations, 80 entries, and not just the listed ones, so an
  // unexpected sequence in an unlisted entry is found too.
  for (int e = 1; e <= 4; ++e) {
    EXPECT_EQ(d.NombreEmulacion(e), nombres[e - 1]);
    for (int f = 0; f < 20; ++f) {
      // The expectation for an entry missing from the list. Emulation 1 has no line for function
      // 17, for instance, so it must be empty and no pair.
      CasoIncorporado esperado{e, f, false, "", ""};
      for (const auto& c : kIncorporadas)
        if (c.emulacion == e && c.funcion == f) esperado = c;
      // The outputs start with wrong values, the opposite switch and an "x" in both sequences, so
      // a call that leaves any of them untouched fails.
      bool sw = !esperado.swiche;
      QByteArray on("x"), off("x");
      d.DevolverFuncionImpresion(e, f, sw, on, off);
      SCOPED_TRACE(testing::Message() << "emulación " << e << ", función " << f);
      EXPECT_EQ(sw, esperado.swiche);
      EXPECT_EQ(d.DevolverSwiche(e, f), esperado.swiche);
      // Both sides are turned back into text so that a failure prints readable hexadecimal instead
      // of raw control bytes.
      EXPECT_EQ(on.toHex(' ').toUpper(), hex(esperado.activar).toHex(' ').toUpper());
      EXPECT_EQ(off.toHex(' ').toUpper(), hex(esperado.desactivar).toHex(' ').toUpper());
    }
  }
}

TEST_F(Definicion, LasLibresSonParesVaciosSoloEnLasFuncionesDeEncendidoYApagado) {
  const clsJqdDefinicionImpresora d;
  // The functions that are on/off pairs even in a free emulation. The others, such as 11, have
  // only a sequence to send and a false switch.
  const std::set<int> pares = {1, 2, 3, 4, 5, 12, 16, 17, 19};
  for (int e = 5; e <= 12; ++e) {
    EXPECT_EQ(d.NombreEmulacion(e), QStringLiteral("(Libre)"));
    for (int f = 0; f < 20; ++f) {
      bool sw = false;
      QByteArray on, off;
      d.DevolverFuncionImpresion(e, f, sw, on, off);
      EXPECT_EQ(sw, pares.count(f) == 1) << e << "/" << f;
      EXPECT_TRUE(on.isEmpty() && off.isEmpty()) << e << "/" << f;
    }
  }
  // The default name is that of emulation 1, the one a new printer has in use.
  EXPECT_EQ(d.EmulacionPorDefecto(), QStringLiteral("Epson ESC/P"));
}

TEST_F(Definicion, LaConsultaDeImpresionUsaLaEmulacionEnUso) {
  struct Caso {
    int enUso;  // 0: as created
    int funcion;
    bool activar;
    const char* bytes;
  };
  // The rows with 13 and -5 expect the sequences of emulation 1, since an id out of range selects
  // the first. The lone "00" for function 12 of emulation 3 is one real zero byte and must not be
  // confused with an empty sequence.
  const Caso casos[] = {
      {0, 0, true, "1B 40"},
      {1, 1, false, "1B 46"},
      // Stored, but function 6 is no pair: its switch-off is never given out.
      {1, 6, false, ""},
      {1, 6, true, "0C"},
      {4, 8, true, "1B 1B 4D"},
      {4, 9, true, "1B 1B 50"},
      {3, 12, true, "1D 68 51 1D 6B 04"},
      {3, 12, false, "00"},
      {3, 11, true, "1B 70 00 3C 78"},
      {4, 11, true, "1B 07 14 14 07"},
      {13, 0, true, "1B 40"},
      {-5, 1, false, "1B 46"},
      {2, 0, true, ""},
  };
  for (const auto& c : casos) {
    clsJqdDefinicionImpresora d;
    // With 0 the setter is not called at all, so that row checks the emulation a printer has from
    // its creation.
    if (c.enUso != 0) d.setEmulacionEnUso(c.enUso);
    EXPECT_EQ(d.Funcion(c.funcion, c.activar), hex(c.bytes))
        << "en uso " << c.enUso << ", función " << c.funcion << ", activar " << c.activar;
  }
}

TEST_F(Definicion, UnIdFueraDeUnoADoceSeleccionaLaPrimera) {
  // Pairs of the id written and the id read back. The limits 1 and 12 are kept, while their outer
  // neighbours 0 and 13 both become 1.
  const std::pair<int, int> casos[] = {{0, 1}, {13, 1}, {-5, 1}, {1, 1}, {7, 7}, {12, 12}};
  clsJqdDefinicionImpresora d;
  EXPECT_EQ(d.EmulacionEnUso(), 1);
  for (const auto& [escrito, leido] : casos) {
    // Moves away from emulation 1 first. A setter that merely ignored a bad id would then leave 3
    // in place, and the check for 1 would notice.
    d.setEmulacionEnUso(3);
    d.setEmulacionEnUso(escrito);
    EXPECT_EQ(d.EmulacionEnUso(), leido) << escrito;
  }
  d.setEmulacionEnUso(3);
  // The same function is a pair in emulation 3 and not in emulation 1, so the answer shows that
  // Swiche follows the emulation in use.
  EXPECT_TRUE(d.Swiche(17));
  d.setEmulacionEnUso(1);
  EXPECT_FALSE(d.Swiche(17));
}

TEST_F(Definicion, LosIdsFueraDeRangoFallanSinCambiarNada) {
  clsJqdDefinicionImpresora d;
  // A copy taken before the calls, to show at the end that the failed ones changed no entry or
  // name.
  const TablaEmulaciones antes = d.Tabla();
  // The ids sit just outside the limits: 0 and 13 for emulations, -1 and 20 for functions.
  // Selecting an emulation corrects a bad id, but these calls have to raise an error instead.
  const std::function<void()> llamadas[] = {
      [&] { d.InicializarFuncionImpresion(13, 0, true, QByteArray("A"), QByteArray("B")); },
      [&] { d.InicializarFuncionImpresion(0, 0, true, QByteArray("A"), QByteArray("B")); },
      [&] { d.InicializarFuncionImpresion(1, 20, true, QByteArray("A"), QByteArray("B")); },
      [&] { d.InicializarFuncionImpresion(1, -1, true, QByteArray("A"), QByteArray("B")); },
      [&] { (void)d.Funcion(20, true); },
      [&] { (void)d.Swiche(-1); },
      [&] {
        bool s;
        QByteArray a, b;
        d.DevolverFuncionImpresion(13, 0, s, a, b);
      },
      [&] { (void)d.DevolverSwiche(1, 20); },
      [&] { (void)d.NombreEmulacion(0); },
      [&] { d.SetNombreEmulacion(13, QStringLiteral("x")); },
  };
  int n = 0;
  for (const auto& llamada : llamadas) {
    try {
      llamada();
      // Reached only when the call returned normally. It records the failure without stopping, so
      // the remaining calls are still tried.
      ADD_FAILURE() << "llamada " << n << " no falló";
    } catch (const ErrorVB& e) {
      // The error number matters as well as the type: each call must report the index error.
      EXPECT_EQ(e.numero(), clsJqdDefinicionImpresora::kErrorIndice) << n;
    }
    ++n;
  }
  EXPECT_EQ(d.Tabla(), antes);
}

TEST_F(Definicion, LasEntradasYLosNombresSeCambianEnMemoria) {
  clsJqdDefinicionImpresora d;
  d.InicializarFuncionImpresion(5, 11, false, hex("1B 70 00 19 FA"));
  d.InicializarFuncionImpresion(5, 1, true, hex("1B 45"), hex("1B 46"));
  d.SetNombreEmulacion(5, QString());
  // The entries were written to emulation 5 by number; Funcion sees them only once that emulation
  // is in use.
  d.setEmulacionEnUso(5);
  EXPECT_EQ(d.Funcion(11, true), hex("1B 70 00 19 FA"));
  EXPECT_EQ(d.Funcion(1, false), hex("1B 46"));
  EXPECT_EQ(d.NombreEmulacion(5), QString());
  // A missing switch-off stores the empty one.
  d.InicializarFuncionImpresion(1, 1, true, hex("1B 45"));
  d.setEmulacionEnUso(1);
  // Emulation 1 had 1B 46 here. Leaving out the last argument replaces it with an empty sequence
  // and does not keep the old one.
  EXPECT_EQ(d.Funcion(1, false), QByteArray());
}

// Every printer starts from the same built-in table and changes its own:
// nothing changed in one reaches a printer made afterwards, nor the table.
TEST_F(Definicion, LoCambiadoEnUnaImpresoraNoLlegaALasQueVienenDespues) {
  clsJqdDefinicionImpresora a;
  a.InicializarFuncionImpresion(1, 1, true, hex("1B 47"), hex("1B 48"));
  a.SetNombreEmulacion(1, QStringLiteral("Mía"));
  a.InicializarFuncionImpresion(5, 11, false, hex("1B 70 00 19 FA"));
  // This table is a copy, and changing it must not reach the one later printers start from.
  TablaEmulaciones tomada = clsJqdDefinicionImpresora::TablaIncorporada();
  tomada.Emulaciones[2].Nombre = QStringLiteral("Otra");
  // Function numbers start at 0 and emulations at index 0, so this is the first byte of function 1
  // in emulation 3. Changing a single byte in place tests that the sequence data is not shared
  // with the built-in table.
  tomada.Emulaciones[2].Funciones[1].Activar[0] = '\x7F';
  // Created after all the changes, since a leak through shared data would show only in a printer
  // made later.
  const clsJqdDefinicionImpresora b;
  EXPECT_EQ(b.NombreEmulacion(1), QStringLiteral("Epson ESC/P"));
  EXPECT_EQ(b.NombreEmulacion(3), QStringLiteral("Epson ESC/POS"));
  bool swiche = false;
  QByteArray activar, desactivar;
  b.DevolverFuncionImpresion(1, 1, swiche, activar, desactivar);
  EXPECT_EQ(activar, hex("1B 45"));
  EXPECT_EQ(desactivar, hex("1B 46"));
  b.DevolverFuncionImpresion(3, 1, swiche, activar, desactivar);
  EXPECT_EQ(activar, hex("1B 45 01"));
  b.DevolverFuncionImpresion(5, 11, swiche, activar, desactivar);
  EXPECT_EQ(activar, QByteArray());
  EXPECT_EQ(b.Tabla(), clsJqdDefinicionImpresora::TablaIncorporada());
  // Guards the comparison itself: if the tables of both printers were equal, the edits in a would
  // have been lost.
  EXPECT_FALSE(a.Tabla() == b.Tabla());
}

TEST_F(Definicion, LaNotacionVaYVuelveDeLosBytes) {
  struct Caso {
    QString texto;
    bool valida;
    QString normalizada;
    const char* bytes;
  };
  // A valid text is normalised: blanks at the ends go, runs of blanks become one and letters turn
  // upper case, so "  1b   40  " becomes "1B 40". An invalid text must come back exactly as typed.
  // Only the blank separates values; a tab or a comma does not.
  const Caso casos[] = {
      {QStringLiteral("  1b   40  "), true, QStringLiteral("1B 40"), "1B 40"},
      {QStringLiteral("1B 40"), true, QStringLiteral("1B 40"), "1B 40"},
      {QStringLiteral("FF"), true, QStringLiteral("FF"), "FF"},
      {QStringLiteral("00 ff 7f 80"), true, QStringLiteral("00 FF 7F 80"), "00 FF 7F 80"},
      {QString(), true, QString(), ""},
      {QStringLiteral("   "), true, QString(), ""},
      {QStringLiteral("1B4"), false, QStringLiteral("1B4"), ""},
      {QStringLiteral("1G"), false, QStringLiteral("1G"), ""},
      {QStringLiteral("1"), false, QStringLiteral("1"), ""},
      {QStringLiteral("1B40"), false, QStringLiteral("1B40"), ""},
      // Five digits with a blank added put the blank at a multiple of three,
      // and are still no pairs.
      {QStringLiteral("1B40A"), false, QStringLiteral("1B40A"), ""},
      {QStringLiteral("1B 4"), false, QStringLiteral("1B 4"), ""},
      {QStringLiteral("1B\t40"), false, QStringLiteral("1B\t40"), ""},
      {QStringLiteral("1B,40"), false, QStringLiteral("1B,40"), ""},
      {QStringLiteral("-1 40"), false, QStringLiteral("-1 40"), ""},
      {QStringLiteral("ÁB"), false, QStringLiteral("ÁB"), ""},
  };
  MensajesGuionados mensajes;
  const clsJqdDefinicionImpresora d;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    mensajes.limpiar();
    // Validation rewrites its argument, so it works on a copy and the original text is still there
    // for EncodeSecuencia below.
    QString s = c.texto;
    EXPECT_EQ(d.ValidarSecuencia(s, false), c.valida);
    EXPECT_EQ(s, c.normalizada);
    // The text goes in as typed, not normalised, so the encoder must cope with extra blanks and
    // lower case by itself. An invalid text gives no bytes at all, not the part before the fault.
    EXPECT_EQ(clsJqdDefinicionImpresora::EncodeSecuencia(c.texto), hex(c.bytes));
    if (c.valida) {
      EXPECT_TRUE(mensajes.preguntas().empty());
      // The way back gives the normalised text and not the typed one, so blanks and letter case
      // are not restored.
      EXPECT_EQ(clsJqdDefinicionImpresora::DecodeSecuencia(hex(c.bytes)), c.normalizada);
    } else {
      // An invalid text brings exactly one message; a valid one, including the empty text, brings
      // none.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto,
                QStringLiteral("El valor debe ser una secuencia de 0 o más valores en hexadecimal desde el 00 "
                               "hasta FF separados sólo por espacios."));
      EXPECT_EQ(mensajes.ultima().estilo & 0x70, 48);
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
    }
  }
}

TEST_F(Definicion, CadaByteVaYVuelveEnLaNotacion) {
  QByteArray todos;
  // The counter is an int because a one-byte variable could never reach 256 and the loop would not
  // end.
  for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
  const QString texto = clsJqdDefinicionImpresora::DecodeSecuencia(todos);
  EXPECT_TRUE(texto.startsWith(QStringLiteral("00 01 02")));
  EXPECT_TRUE(texto.endsWith(QStringLiteral("FE FF")));
  QString s = texto;
  // Text produced by the decoder is already in normal form, so validating it must succeed and
  // leave it unchanged.
  EXPECT_TRUE(clsJqdDefinicionImpresora::SecuenciaValida(s));
  EXPECT_EQ(s, texto);
  EXPECT_EQ(clsJqdDefinicionImpresora::EncodeSecuencia(texto), todos);
  // The general helper with a blank as separator must give the same text, so both ways of writing
  // the notation stay in step.
  EXPECT_EQ(FuncionesVuzazir::TextoAHexadecimal(todos, QStringLiteral(" ")), texto);
}

TEST_F(Definicion, LaListaDaLasDoceConSuNumero) {
  const clsJqdDefinicionImpresora d;
  const auto lista = d.ListaEmulaciones();
  ASSERT_EQ(lista.size(), 12);
  // Each item pairs the text, with the number in two digits, with the id itself. Callers take the
  // id from the second part and need not read it out of the text.
  EXPECT_EQ(lista[0], qMakePair(QStringLiteral("01 Epson ESC/P"), 1));
  EXPECT_EQ(lista[3], qMakePair(QStringLiteral("04 Star Micronics (Matriz de Punto)"), 4));
  EXPECT_EQ(lista[8], qMakePair(QStringLiteral("09 (Libre)"), 9));
  EXPECT_EQ(lista[11], qMakePair(QStringLiteral("12 (Libre)"), 12));

  QComboBox combo;
  // An item left from before, to show that filling the box replaces its contents: the count below
  // must be 12 and not 13.
  combo.addItem(QStringLiteral("vieja"));
  ListaEmulacionesControl::Llenar(&combo, d);
  ASSERT_EQ(combo.count(), 12);
  EXPECT_EQ(combo.itemText(8), QStringLiteral("09 (Libre)"));
  EXPECT_EQ(combo.itemData(8).toInt(), 9);
  // Looking up id 3 finds row 2, so a saved id is turned into a row through the item data and not
  // by using it as an index.
  EXPECT_EQ(combo.findData(3), 2);

  QListWidget listado;
  ListaEmulacionesControl::Llenar(&listado, d);
  ASSERT_EQ(listado.count(), 12);
  EXPECT_EQ(listado.item(0)->text(), QStringLiteral("01 Epson ESC/P"));
  // The list widget keeps the id under Qt::UserRole, the role QComboBox also uses by default for
  // its item data.
  EXPECT_EQ(listado.item(0)->data(Qt::UserRole).toInt(), 1);
}

TEST_F(Definicion, ElEditorSeAbrePorElAbridorRegistrado) {
  clsJqdDefinicionImpresora d;
  d.VentanaEditarEmulacion(3, true, true);  // nothing registered: nothing happens
  int emulacion = 0;
  bool permiso = false;
  // The editor is registered for the class and not for one printer. The function receives the
  // printer it was opened from and changes that object directly.
  clsJqdDefinicionImpresora::RegistrarEditor(
      [&](clsJqdDefinicionImpresora& def, int e, bool, bool puede) {
        emulacion = e;
        permiso = puede;
        def.SetNombreEmulacion(e, QStringLiteral("Editada"));
      });
  d.VentanaEditarEmulacion(3, true, true);
  EXPECT_EQ(emulacion, 3);
  EXPECT_TRUE(permiso);
  EXPECT_EQ(d.NombreEmulacion(3), QStringLiteral("Editada"));
  // An emulation number out of range opens the editor on the first one, so 40 arrives as 1.
  // Without the other arguments the permission arrives as false.
  d.VentanaEditarEmulacion(40);
  EXPECT_EQ(emulacion, 1);
  EXPECT_FALSE(permiso);
  // The registered function refers to local variables of this test and the registration outlives
  // the printer, so it has to be cleared before they go out of scope.
  clsJqdDefinicionImpresora::RegistrarEditor({});
}

}  // namespace
