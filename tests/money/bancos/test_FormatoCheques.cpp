// The cheque layout of a bank: the built-in layout, a stored row over it,
// millimetres and twips both ways, a save that stores six rows in one
// transaction or nothing at all, the fields no printer can place, and the
// fonts the layouts name drawn with the installed stand-ins.
#include <gtest/gtest.h>

#include <atomic>

#include <QFont>
#include <QFontInfo>
#include <QLocale>

#include "AplicacionSoloBase.h"
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "PruebaBancosCheques.h"
#include "bancos/FormatoCheques.h"

namespace {

// The reading is unwrapped without a check, so pass only literals that leerInvariante can read,
// written with a decimal point whatever the locale.
Monto M(const char* texto) { return *Monto::leerInvariante(QString::fromLatin1(texto)); }

TEST(MedidasCheque, MilimetrosYTwipsEnAmbosSentidos) {
  // What the editor shows for a length in twips (two decimals, halves to
  // even) and what the length reads as in millimetres.
  struct Caso {
    qint32 twips;
    const char* texto;
    const char* mm;
  };
  // A twip is 1/1440 of an inch, so 2550 twips are 2550 * 25.4 / 1440 = 44.97916 mm, kept as
  // 44.9792 and shown as 44.98. The rows for 36 and 108 are the exact ties: 0.635 goes up to 0.64
  // and 1.905 goes down to 1.90, both ending in an even digit. Rounding halves away from zero
  // would break the second one.
  const Caso casos[] = {
      {7370, "130.00", "129.9986"}, {340, "6.00", "5.9972"},     {2550, "44.98", "44.9792"},
      {1417, "24.99", "24.9943"},   {1247, "22.00", "21.9957"},  {8220, "144.99", "144.9917"},
      {1587, "27.99", "27.9929"},   {453, "7.99", "7.9904"},     {1927, "33.99", "33.9901"},
      {4250, "74.97", "74.9653"},   {2324, "40.99", "40.9928"},  {4535, "79.99", "79.9924"},
      {7937, "140.00", "139.9999"}, {3798, "66.99", "66.9925"},  {1900, "33.51", "33.5139"},
      {0, "0.00", "0"},             {36, "0.64", "0.635"},       {108, "1.90", "1.905"},
      {6, "0.11", "0.1058"},        {-6, "-0.11", "-0.1058"},    {1440, "25.40", "25.4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.twips);
    EXPECT_EQ(FormatoCheques::TextoMilimetros(c.twips, QStringLiteral(".")), QString::fromLatin1(c.texto));
    // The length in millimetres is rounded to four decimals. That is off by at most 0.00005 mm,
    // about 0.003 twips, far below the half twip that would make the way back land on a neighbour.
    EXPECT_EQ(FormatoCheques::TwipsAMilimetros(c.twips), M(c.mm));
    // Every length in twips comes back from its millimetres.
    EXPECT_EQ(FormatoCheques::MilimetrosATwips(FormatoCheques::TwipsAMilimetros(c.twips)), c.twips);
  }
  // The decimal separator is the one the caller passes.
  EXPECT_EQ(FormatoCheques::TextoMilimetros(2550, QStringLiteral(",")), QStringLiteral("44,98"));

  // Typed millimetres become whole twips, to the nearest.
  struct Tecleado {
    const char* mm;
    qint32 twips;
  };
  // One millimetre is about 56.69 twips: 0.01 mm gives 0.567 and becomes 1, 0.0088 mm gives 0.499
  // and becomes 0, and -10 mm gives -566.9 and becomes -567.
  for (const Tecleado& t : {Tecleado{"25", 1417}, Tecleado{"145", 8220}, Tecleado{"130", 7370}, Tecleado{"0.1", 6},
                            Tecleado{"0.01", 1}, Tecleado{"0.0088", 0}, Tecleado{"-10", -567}, Tecleado{"25.4", 1440}}) {
    SCOPED_TRACE(t.mm);
    EXPECT_EQ(FormatoCheques::MilimetrosATwips(M(t.mm)), t.twips);
  }
  // A thousand million millimetres are some 56.7 thousand million twips, beyond what a qint32
  // holds, so the conversion answers with no value instead of a wrapped number.
  EXPECT_FALSE(FormatoCheques::MilimetrosATwips(M("1000000000")).has_value());
}

TEST(MedidasCheque, ElFormatoPredeterminado) {
  const FormatoCheques::Formato f = FormatoCheques::Predeterminados();
  const char* nombres[] = {"Cifra Numero", "Beneficiario", "Monto Letras 1", "Monto Letras 2", "Lugar y Fecha",
                           "No endosable"};
  for (int i = 0; i < FormatoCheques::kCampos; ++i) {
    EXPECT_EQ(f[i].Nombre, QString::fromLatin1(nombres[i]));
    EXPECT_EQ(f[i].NombreFuente, QStringLiteral("Arial"));
    EXPECT_EQ(f[i].TamanoFuente, 10.0f);
    // An empty reason means the field is valid, so the built-in layout must pass the same rule
    // that Guardar applies to a layout before storing it.
    EXPECT_TRUE(FormatoCheques::MotivoNoValido(f[i]).isEmpty()) << i;
  }
  EXPECT_EQ(f[3].X, 453);
  EXPECT_EQ(f[3].Y, 1927);
  EXPECT_EQ(f[3].Ancho, 4250);
  // Fields run from 0 to 5. An index past the last one gives a field with an empty name.
  EXPECT_TRUE(FormatoCheques::Predeterminado(6).Nombre.isEmpty());
}

TEST(MedidasCheque, LasFuentesDelFormatoSeDibujanConLasInstaladas) {
  FormatoCheques::InstalarSustitucionFuentes();
  FormatoCheques::InstalarSustitucionFuentes();
  EXPECT_EQ(QFont::substitutes(QStringLiteral("Arial")).filter(QStringLiteral("Liberation Sans"), Qt::CaseInsensitive).size(),
            1);
  struct Caso {
    const char* fuente;
    const char* dibujada;
  };
  for (const Caso& c : {Caso{"Arial", "Liberation Sans"}, Caso{"Courier New", "Liberation Mono"}}) {
    SCOPED_TRACE(c.fuente);
    QFont f(QString::fromLatin1(c.fuente));
    // QFont keeps the family that was asked for, while QFontInfo tells the one really used to
    // draw. The check therefore needs the Liberation fonts installed where the tests run.
    f.setPointSizeF(10);
    EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(c.dibujada));
  }
  EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("Courier New"))).fixedPitch());
}

TEST(MedidasCheque, UnaBibliotecaSinAplicacionLeeElFormatoPredeterminado) {
  // The bank code is a real one, so the defaults here come from the lack of a database and not
  // from a blank code. The first connector has no application at all, the second has an
  // application that holds no database.
  EXPECT_EQ(FormatoCheques::Leer(ConectorDePrueba(nullptr), QStringLiteral("BANSUR")), FormatoCheques::Predeterminados());
  AplicacionSoloBase sinBase(nullptr);
  EXPECT_EQ(FormatoCheques::Leer(ConectorDePrueba(&sinBase), QStringLiteral("BANSUR")), FormatoCheques::Predeterminados());
}

class FormatoBanco : public PruebaBancosCheques {
 protected:
  // Kept as a member so that it lives as long as the test; the failed-save test reads from it that
  // nothing was asked.
  MensajesGuionados mensajes_;
};

TEST_P(FormatoBanco, UnBancoSinFilasTieneElFormatoPredeterminadoYSinCodigoNoSeLeeLaTabla) {
  EXPECT_EQ(FormatoCheques::Leer(db_, QStringLiteral("BANSUR")), FormatoCheques::Predeterminados());
  fila(QStringLiteral("BANSUR"), 0, 100, 200, 300, "Courier New", 12);
  // The count restarts after the row is written, so a zero below can only mean that neither read
  // with a blank code sent a statement.
  db_.ReiniciarSentenciasEnviadas();
  EXPECT_EQ(FormatoCheques::Leer(db_, QString()), FormatoCheques::Predeterminados());
  EXPECT_EQ(FormatoCheques::Leer(db_, QStringLiteral("  ")), FormatoCheques::Predeterminados());
  EXPECT_EQ(db_.SentenciasEnviadas(), 0);
}

TEST_P(FormatoBanco, UnaFilaGuardadaCambiaSoloSuCampo) {
  fila(QStringLiteral("BANSUR"), 1, 100, 200, 3000, "Courier New", 12.5);
  // A blank or missing font keeps the default one; the size is the row's.
  fila(QStringLiteral("BANSUR"), 2, 0, 0, 6, nullptr, 8);
  fila(QStringLiteral("BANSUR"), 4, 10, 20, 30, "   ", 9.5);
  // Another bank's row is not this bank's.
  fila(QStringLiteral("DEF"), 0, 1, 1, 1000, "Courier New", 20);
  const FormatoCheques::Formato f = FormatoCheques::Leer(db_, QStringLiteral("BANSUR"));
  // Starting from the defaults also checks the fields without a row: 0, 3 and 5 must stay as built
  // in, and field 0 would show X = 1 if the row of DEF leaked in.
  FormatoCheques::Formato esperado = FormatoCheques::Predeterminados();
  esperado[1].X = 100;
  esperado[1].Y = 200;
  esperado[1].Ancho = 3000;
  esperado[1].NombreFuente = QStringLiteral("Courier New");
  esperado[1].TamanoFuente = 12.5f;
  esperado[2].X = 0;
  esperado[2].Y = 0;
  esperado[2].Ancho = 6;
  esperado[2].TamanoFuente = 8.0f;
  esperado[4].X = 10;
  esperado[4].Y = 20;
  esperado[4].Ancho = 30;
  esperado[4].TamanoFuente = 9.5f;
  for (int i = 0; i < FormatoCheques::kCampos; ++i) EXPECT_EQ(f[i], esperado[i]) << i;

  // The field rule on its own: a stored row over what the caller holds.
  CampoCheque c;
  c.Nombre = QStringLiteral("propio");
  // Without a stored row the call returns false and leaves the caller's field as it was. With one
  // it returns true and overwrites the position, but the name stays the caller's.
  EXPECT_FALSE(FormatoCheques::CargarCampo(db_, c, QStringLiteral("BANSUR"), 0));
  EXPECT_EQ(c.Nombre, QStringLiteral("propio"));
  EXPECT_TRUE(FormatoCheques::CargarCampo(db_, c, QStringLiteral("BANSUR"), 1));
  EXPECT_EQ(c.Nombre, QStringLiteral("propio"));
  EXPECT_EQ(c.X, 100);
}

TEST_P(FormatoBanco, GuardarDejaSeisFilasConElTamanoComoNumero) {
  // This earlier row for field 3 must be replaced, not kept beside the new one: its width of 300
  // becomes 4250 in the list below.
  fila(QStringLiteral("BANSUR"), 3, 1, 2, 300, "Arial", 10);
  FormatoCheques::Formato f = FormatoCheques::Predeterminados();
  f[0].TamanoFuente = 7.5f;
  f[1].NombreFuente = QStringLiteral("Courier New");
  f[1].TamanoFuente = 11.25f;
  f[5].NombreFuente = QString();
  f[5].X = 0;
  f[5].Ancho = 6;
  // Under a locale that writes the decimals after a comma, the size still
  // reaches the database as the number it is.
  const QLocale antes;
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Venezuela));
  QString motivo;
  const FormatoCheques::Resultado r = FormatoCheques::Guardar(db_, QStringLiteral("BANSUR"), f, &motivo);
  // The locale goes back before the assertion, because a failed ASSERT leaves the test at once and
  // would hand the Venezuelan default to the tests that follow.
  QLocale::setDefault(antes);
  ASSERT_EQ(r, FormatoCheques::Resultado::Guardado) << motivo.toStdString();
  // Each entry reads field:X,Y,width,font,size. Field 5 was given an empty font, which is stored
  // as NULL.
  EXPECT_EQ(filas(QStringLiteral("BANSUR")),
            QStringList({"0:7370,340,2550,Arial,7.5", "1:1417,1247,8220,Courier New,11.25",
                         "2:1417,1587,8220,Arial,10", "3:453,1927,4250,Arial,10", "4:453,2324,4535,Arial,10",
                         "5:0,3798,6,NULL,10"}));
  // Read back, the blank font is the default one again.
  FormatoCheques::Formato leido = FormatoCheques::Leer(db_, QStringLiteral("BANSUR"));
  f[5].NombreFuente = QStringLiteral("Arial");
  EXPECT_EQ(leido, f);
  EXPECT_TRUE(filas(QStringLiteral("DEF")).isEmpty());
}

TEST_P(FormatoBanco, UnaEscrituraQueFallaNoCambiaNada) {
  // The starting rows hold X from 100 to 105 and size 9, unlike the defaults being saved, so even
  // one row left over from a broken save would show.
  for (int i = 0; i < FormatoCheques::kCampos; ++i) fila(QStringLiteral("BANSUR"), i, 100 + i, 200, 300, "Arial", 9);
  const QStringList antes = filas(QStringLiteral("BANSUR"));
  FormatoCheques::Formato f = FormatoCheques::Predeterminados();
  struct Caso {
    const char* que;
    FormatoCheques::Paso paso;
    int vez;
  };
  for (const Caso& c : {Caso{"el borrado", FormatoCheques::Paso::Eliminar, 1},
                        Caso{"la cuarta fila", FormatoCheques::Paso::Insertar, 4},
                        Caso{"la sexta fila", FormatoCheques::Paso::Insertar, 6}}) {
    SCOPED_TRACE(c.que);
    int vez = 0;
    QString motivo;
    // The hook is asked before each step, and false makes that step fail. The counter moves only
    // for the step under test, since && stops at the first false: for the fourth row the delete
    // and three inserts go through before the refusal, and all of them must be undone.
    EXPECT_EQ(FormatoCheques::Guardar(db_, QStringLiteral("BANSUR"), f, &motivo,
                                      [&](FormatoCheques::Paso p) { return !(p == c.paso && ++vez == c.vez); }),
              FormatoCheques::Resultado::Fallido);
    EXPECT_TRUE(motivo.contains(QStringLiteral("no se cambió nada"))) << motivo.toStdString();
    EXPECT_EQ(filas(QStringLiteral("BANSUR")), antes);
    // Level 0 means the failed save closed its own transaction, so the next case does not start
    // inside it.
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // A row the database itself refuses: the fourth one, whose key a row
  // written meanwhile already holds.
  int insertadas = 0;
  EXPECT_EQ(FormatoCheques::Guardar(db_, QStringLiteral("BANSUR"), f, nullptr,
                                    [&](FormatoCheques::Paso p) {
                                      if (p == FormatoCheques::Paso::Insertar && ++insertadas == 4)
                                        // Already there: the insert that follows breaks the key.
                                        fila(QStringLiteral("BANSUR"), 3, 1, 1, 100, "Arial", 10);
                                      return true;
                                    }),
            FormatoCheques::Resultado::Fallido);
  // Field 3 is back at X = 103, so the row with X = 1 that the hook wrote in the middle of the
  // save was rolled back along with the rest.
  EXPECT_EQ(filas(QStringLiteral("BANSUR")), antes);
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

TEST_P(FormatoBanco, UnCampoFueraDelChequeOMuyEstrechoNoSeGuarda) {
  fila(QStringLiteral("BANSUR"), 0, 100, 200, 300, "Arial", 9);
  const QStringList antes = filas(QStringLiteral("BANSUR"));
  struct Caso {
    int campo;
    qint32 x, y, ancho;
    const char* motivo;  // nullptr: stored
  };
  // The narrowest width accepted is 6 twips, shown as 0.11 mm, so 5 is refused and 6 is stored; a
  // position of 0 is allowed. The accepted case has to stay last, because it replaces the rows
  // that the refused cases compare with.
  const Caso casos[] = {
      {0, -1, 340, 2550, "La posición horizontal del campo \"Cifra Numero\" no puede ser negativa."},
      {4, 453, -6, 4535, "La posición vertical del campo \"Lugar y Fecha\" no puede ser negativa."},
      {5, 7937, 3798, 5, "El ancho del campo \"No endosable\" debe ser de al menos 0.11 milímetros."},
      {2, 1417, 1587, 0, "El ancho del campo \"Monto Letras 1\" debe ser de al menos 0.11 milímetros."},
      {1, 1417, 1247, -8220, "El ancho del campo \"Beneficiario\""},
      {3, 0, 0, 6, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    FormatoCheques::Formato f = FormatoCheques::Predeterminados();
    f[c.campo].X = c.x;
    f[c.campo].Y = c.y;
    f[c.campo].Ancho = c.ancho;
    QString motivo;
    const FormatoCheques::Resultado r = FormatoCheques::Guardar(db_, QStringLiteral("BANSUR"), f, &motivo);
    if (!c.motivo) {
      EXPECT_EQ(r, FormatoCheques::Resultado::Guardado);
      EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANSUR'")), 6);
      continue;
    }
    EXPECT_EQ(r, FormatoCheques::Resultado::NoValido);
    // Only the beginning is compared, which lets the negative width case give just the part of the
    // message that names the field.
    EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(c.motivo))) << motivo.toStdString();
    EXPECT_EQ(filas(QStringLiteral("BANSUR")), antes);
  }
  EXPECT_EQ(FormatoCheques::Guardar(db_, QStringLiteral(" "), FormatoCheques::Predeterminados()),
            FormatoCheques::Resultado::NoValido);
}

TEST_P(FormatoBanco, DosEstacionesQueGuardanALaVezDejanElFormatoEnteroDeUna) {
  // Both stations add to this count from their own threads, hence the atomic.
  std::atomic<int> guardados{0};
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    FormatoCheques::Formato f = FormatoCheques::Predeterminados();
    // Each station marks all its fields with one X, 1000 for the first and 2000 for the second, so
    // rows from two saves can be told apart.
    for (CampoCheque& c : f) c.X = 1000 * (i + 1);
    for (int vez = 0; vez < 5; ++vez)
      if (FormatoCheques::Guardar(db, QStringLiteral("BANSUR"), f) == FormatoCheques::Resultado::Guardado) ++guardados;
  });
  // A save may lose against the other station and fail, so the test asks for at least one success
  // and not for all ten.
  EXPECT_GT(guardados.load(), 0);
  // Never a mixture, never a field twice or missing.
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANSUR'")), 6);
  const int x = valor(QStringLiteral("SELECT MIN(X) FROM FormatosCheques WHERE idBanco = 'BANSUR'")).toInt();
  EXPECT_TRUE(x == 1000 || x == 2000) << x;
  // If the six rows share the lowest X, they all come from the same save.
  EXPECT_EQ(cuantos(QStringLiteral("FormatosCheques WHERE idBanco = 'BANSUR' AND X = %1").arg(x)), 6);
}

TEST_P(FormatoBanco, UnaBibliotecaLeeElFormatoDelBancoPorElConector) {
  fila(QStringLiteral("BANSUR"), 5, 8000, 3700, 1500, "Courier New", 9);
  AplicacionSoloBase app(&db_);
  const FormatoCheques::Formato f = FormatoCheques::Leer(ConectorDePrueba(&app), QStringLiteral("BANSUR"));
  // Reading through the connector must give the same layout as reading from the database directly,
  // with field 0, which has no row, still at its default.
  EXPECT_EQ(f, FormatoCheques::Leer(db_, QStringLiteral("BANSUR")));
  EXPECT_EQ(f[5].X, 8000);
  EXPECT_EQ(f[5].NombreFuente, QStringLiteral("Courier New"));
  EXPECT_EQ(f[0], FormatoCheques::Predeterminado(0));
}

// Cases written with TEST_P run only once their suite is instantiated; the MedidasCheque ones are
// plain TEST cases and do not depend on this line.
VELMORA_EN_CADA_MOTOR(FormatoBanco);

}  // namespace
