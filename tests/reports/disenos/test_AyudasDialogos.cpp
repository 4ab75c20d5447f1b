// The shared helpers of the report dialogs and designs: the fixed sales
// questions, moving a word between two lines, the close guard, the page
// label, the fiscal-printer filter, the inventory snapshot on each engine,
// amounts in words and month names.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "AplicacionReportesDePrueba.h"
#include "MensajesGuionados.h"
#include "OpcionesGuionadas.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/AyudasDialogosReporte.h"
#include "engine/DialogoConfiguracionFiscal.h"
#include "engine/FuncionesVuzazir.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// The text left in texto depends on the answer: a valid one stores the chosen option's caption,
// while 0 stores the question itself. Question 1 answered 2 returns 2 with "Sólo ventas válidas
// aún sin facturar"; answered 0 it returns 0 with "¿Qué tipo de ventas desea mostrar?".
TEST(AyudasDialogos, PreguntasFijasDeVentas) {
  struct Caso {
    qint32 pregunta, respuesta, resultado;
    const char* texto;
  };
  const Caso casos[] = {
      {1, 1, 1, "Sólo ventas válidas facturadas"},
      {1, 2, 2, "Sólo ventas válidas aún sin facturar"},
      {1, 3, 3, "Todas las ventas válidas"},
      {1, 0, 0, "¿Qué tipo de ventas desea mostrar?"},
      {2, 3, 3, "No ordenar"},
      {2, 1, 1, "Mayor venta primero"},
      {2, 0, 0, "¿Cómo desea ordenar los Items?"},
      {3, 1, 1, "Ventas y Devoluciones"},
      {3, 2, 2, "Solo Ventas"},
      {3, 3, 3, "Solo Devoluciones"},
      {3, 0, 0, "¿Qué operaciones desea mostrar?"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.pregunta << "/" << c.respuesta);
    OpcionesGuionadas opciones;
    // The answer is queued first because the question is asked and answered inside
    // PromptOpcionesVentas.
    opciones.responder(c.respuesta);
    QString texto = QStringLiteral("antes");
    EXPECT_EQ(AyudasDialogosReporte::PromptOpcionesVentas(c.pregunta, texto), c.resultado);
    EXPECT_EQ(texto, QString::fromUtf8(c.texto));
    // ASSERT rather than EXPECT, since the next lines index entry 0.
    ASSERT_EQ(opciones.preguntas().size(), 1u);
    EXPECT_EQ(opciones.preguntas()[0].numero, 3);
    EXPECT_EQ(opciones.preguntas()[0].predeterminada, 1);
    EXPECT_EQ(opciones.preguntas()[0].opciones.size(), 3);
  }
  // Numbers outside 1 to 3 return 0 without asking. An unanswered question also returns 0, so a
  // caller can tell the two apart only by texto: here it keeps "antes", there it holds the
  // question.
  for (qint32 otra : {0, 4, -1}) {
    OpcionesGuionadas opciones;
    QString texto = QStringLiteral("antes");
    EXPECT_EQ(AyudasDialogosReporte::PromptOpcionesVentas(otra, texto), 0);
    EXPECT_EQ(texto, QStringLiteral("antes"));
    EXPECT_TRUE(opciones.preguntas().empty());
  }
}

// Both lines are changed in place, and the return value tells whether the first line was cut.
TEST(AyudasDialogos, PasarUltimaPalabra) {
  struct Caso {
    const char *l1, *l2;
    bool movida;
    const char *r1, *r2;
  };
  // The rows fit a cut at the last space of the first line, with the pieces trimmed and joined by
  // one space. "uno dos" and "tres" become "uno" and "dos tres". A line without a space is left
  // whole, but " uno" has one at the front, so its only word moves and the line ends up empty.
  // "uno dos " is cut at its trailing space: no word moves, yet the result is true.
  const Caso casos[] = {
      {"uno dos tres", "", true, "uno dos", "tres"},
      {"uno dos", "tres", true, "uno", "dos tres"},
      {"uno", "dos tres", false, "uno", "dos tres"},
      {"uno dos ", "  tres ", true, "uno dos", "tres"},
      {"", "algo", false, "", "algo"},
      {" uno", "dos", true, "", "uno dos"},
      {"CIEN  MIL", "BOLIVARES", true, "CIEN", "MIL BOLIVARES"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.l1);
    QString a = QString::fromLatin1(c.l1), b = QString::fromLatin1(c.l2);
    EXPECT_EQ(AyudasDialogosReporte::PasarUltimaPalabra(a, b), c.movida);
    EXPECT_EQ(a, QString::fromLatin1(c.r1));
    EXPECT_EQ(b, QString::fromLatin1(c.r2));
  }
}

// Mode 0 hides the window, and cancels the close only if it was visible. The other modes tried do
// not hide it: a visible window cancels the close and warns the user, while a hidden one is left
// to close in silence.
TEST(AyudasDialogos, GuardiaDeCierre) {
  struct Caso {
    bool visible;
    qint32 modo;
    bool ocultar, cancelar, aviso;
  };
  const Caso casos[] = {
      {true, 0, true, true, false},  {false, 0, true, false, false}, {true, 1, false, true, true},
      {true, 2, false, true, true},  {false, 1, false, false, false}, {false, 3, false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.visible << "/" << c.modo);
    MensajesGuionados mensajes;
    // Starting from false, the rows that expect false prove only that the call does not turn the
    // flag on.
    bool cancelar = false;
    EXPECT_EQ(AyudasDialogosReporte::ControlarCierreVentana(c.visible, QStringLiteral("Intervalo"), cancelar, c.modo),
              c.ocultar);
    EXPECT_EQ(cancelar, c.cancelar);
    // The rows without a warning must leave the script empty; the size is asserted because
    // ultima() needs an entry to return.
    ASSERT_EQ(mensajes.preguntas().size(), c.aviso ? 1u : 0u);
    if (c.aviso) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Favor cierre primero esta ventana: Intervalo"));
      EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Exclamation);
    }
  }
}

TEST(AyudasDialogos, EtiquetaDePagina) {
  EXPECT_EQ(AyudasDialogosReporte::TextoPaginaDe(QStringLiteral("3"), QStringLiteral("12")),
            QStringLiteral("Página 3 de 12"));
  // Empty numbers keep the fixed words and their spaces, which is why two spaces stand before
  // "de".
  EXPECT_EQ(AyudasDialogosReporte::TextoPaginaDe(QString(), QString()), QStringLiteral("Página  de "));
}

class FiltroFalso : public DialogoConfiguracionFiscal {
 public:
  // The script carries both directions: preparar and aceptar are set by the test, the other fields
  // are filled in by the dialog. It lives outside the dialog because the factory gives the dialog
  // away in a unique_ptr, so the test has no hold on it afterwards.
  struct Guion {
    bool preparar = true, aceptar = true, mostrado = false;
    QDate desde, hasta;
    bool ofrecer = false;
  };
  explicit FiltroFalso(Guion* g) : g_(g) {}
  bool PrepararForm(const QDate& d, const QDate& h, bool o) override {
    // The arguments are recorded before the result is returned, so the dates can be checked even
    // when preparation fails.
    g_->desde = d;
    g_->hasta = h;
    g_->ofrecer = o;
    return g_->preparar;
  }
  bool Mostrar() override {
    // Set whatever the answer, which separates a dialog the user refused from one that was not
    // shown.
    g_->mostrado = true;
    return g_->aceptar;
  }
  QString CondicionSQL() const override { return QStringLiteral("(D.SerialFiscal IN (?))"); }
  // True is the opposite of the value the test starts with, so a true in notas must have come from
  // here.
  bool NotasAlFinal() const override { return true; }

 private:
  // Not owned; the script has to outlive the dialog.
  Guion* g_;
};

TEST(AyudasDialogos, FiltroDeImpresorasFiscales) {
  const QDate d(2026, 12, 1), h(2026, 12, 31);
  {
    // This block relies on no factory being installed. The filter then fails with a single message
    // and still clears the old condition, so a caller cannot go on with "vieja".
    MensajesGuionados mensajes;
    QString condicion = QStringLiteral("vieja");
    bool notas = false;
    EXPECT_FALSE(AyudasDialogosReporte::FiltroImpresoraFiscal(d, h, condicion, notas, true, false));
    EXPECT_TRUE(condicion.isEmpty());
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("El filtro de impresoras fiscales no está disponible en esta instalación."));
  }
  struct Caso {
    bool preparar, aceptar, noMostrar;
    bool resultado, mostrado;
  };
  // A failed preparation ends the call before the window. With noMostrar the window is skipped and
  // a good preparation is enough: the third row succeeds although aceptar is false, since Mostrar
  // is not called.
  const Caso casos[] = {
      {true, true, false, true, true},   {true, false, false, false, true}, {true, false, true, true, false},
      {false, true, false, false, false}, {false, true, true, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.preparar << c.aceptar << c.noMostrar);
    FiltroFalso::Guion g;
    g.preparar = c.preparar;
    g.aceptar = c.aceptar;
    // The factory holds a reference to this turn's script, so each turn has to install its own
    // before calling the filter.
    DialogoConfiguracionFiscal::InstalarFabrica([&g] { return std::make_unique<FiltroFalso>(&g); });
    QString condicion = QStringLiteral("vieja");
    bool notas = false;
    EXPECT_EQ(AyudasDialogosReporte::FiltroImpresoraFiscal(d, h, condicion, notas, false, c.noMostrar), c.resultado);
    EXPECT_EQ(g.mostrado, c.mostrado);
    EXPECT_EQ(g.desde, d);
    EXPECT_EQ(g.hasta, h);
    // A failed or refused filter leaves the condition empty and notas still false; both values
    // come from the dialog only on success.
    EXPECT_EQ(condicion, c.resultado ? QStringLiteral("(D.SerialFiscal IN (?))") : QString());
    EXPECT_EQ(notas, c.resultado);
  }
  // The factory is shared by the whole process and still refers to a script that is gone, so it is
  // removed before another test can call it.
  DialogoConfiguracionFiscal::InstalarFabrica(nullptr);
}

TEST(FuncionesTexto, NombresDeLosMeses) {
  const char* meses[] = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                         "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    // Months count from 1 and the array from 0: month 9 reads meses[8], "Septiembre". The second
    // argument asks for capitals.
    EXPECT_EQ(FuncionesVuzazir::NombreMes(m), QString::fromLatin1(meses[m - 1]));
    EXPECT_EQ(FuncionesVuzazir::NombreMes(m, true), QString::fromLatin1(meses[m - 1]).toUpper());
  }
  // Numbers outside 1 to 12 give an empty name in both forms, with no wrapping round to another
  // month.
  for (int m : {0, 13, -1, 100}) {
    EXPECT_TRUE(FuncionesVuzazir::NombreMes(m).isEmpty());
    EXPECT_TRUE(FuncionesVuzazir::NombreMes(m, true).isEmpty());
  }
  EXPECT_EQ(FuncionesVuzazir::NombreMes(9, true), QStringLiteral("SEPTIEMBRE"));
}

class AplicacionMoneda : public AplicacionReportesDePrueba {
 public:
  // No database is passed; the amount in words needs only the currency code from the application.
  AplicacionMoneda() : AplicacionReportesDePrueba(nullptr) {}
  QString Compania_Moneda() const override { return moneda; }
  QString moneda;
};

TEST(FuncionesTexto, CifraEnLetrasNuncaNombraLaMoneda) {
  const Monto cifra = *Monto::leerInvariante(u"1250.50");
  struct Caso {
    const char* moneda;
    const char* nombre;  // the currency's name in the words with it
  };
  // The lower-case codes check that "vef" and "cop" are recognised just like codes in capitals.
  const Caso casos[] = {{"EUR", "EUROS"}, {"vef", "BOLÍVARES"}, {"USD", "DÓLARES"}, {"cop", "PESOS"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.moneda);
    AplicacionMoneda app;
    app.moneda = QString::fromLatin1(c.moneda);
    const QString sin = FuncionesVuzazir::CifraEnLetras(&app, cifra);
    const QString con = FuncionesVuzazir::CifraEnLetrasMoneda(&app, cifra, true);
    EXPECT_FALSE(sin.isEmpty());
    // Only the beginning is fixed: 1250 reads "UN MIL DOSCIENTOS CINCUENTA", with "UN" before
    // "MIL". How the 50 cents are written is left open.
    EXPECT_TRUE(sin.startsWith(QStringLiteral("UN MIL DOSCIENTOS CINCUENTA"))) << sin.toStdString();
    // Absence is checked without regard to case, so "Euros" would fail too; presence in the other
    // text is checked in capitals.
    EXPECT_FALSE(sin.contains(QString::fromUtf8(c.nombre), Qt::CaseInsensitive)) << sin.toStdString();
    EXPECT_TRUE(con.contains(QString::fromUtf8(c.nombre))) << con.toStdString();
    // For these currencies the last argument makes no difference to the text.
    EXPECT_EQ(FuncionesVuzazir::CifraEnLetrasMoneda(&app, cifra, false), con);
  }
}

// The inventory snapshot on each engine: the search over the scope's
// inventory (its code escaped), the chosen code read back by a bound query.
class AplicacionInstantaneas : public AplicacionReportesDePrueba {
 public:
  explicit AplicacionInstantaneas(::clsDB* db) : AplicacionReportesDePrueba(db) {}
  bool Ficha_VentanaBusqueda(const QString& sql, QString& resultado, const QString& anchos, QObject* origen, qint32*,
                             const QString& orden, const QString& titulo) override {
    // Stands in for the search window: it keeps the SQL, checks the fixed arguments and plays back
    // the scripted choice.
    consultas << sql;
    EXPECT_EQ(anchos, QStringLiteral("-!-"));
    EXPECT_EQ(origen, nullptr);
    EXPECT_EQ(orden, QStringLiteral("1"));
    EXPECT_EQ(titulo, QStringLiteral("Seleccionar punto de partida"));
    // The choice is handed over even when acepta is false, so the caller has to look at the return
    // value before using it.
    resultado = eleccion;
    return acepta;
  }
  QStringList consultas;
  QString eleccion;
  bool acepta = true;
};

class InstantaneaInventario : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // checked here before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    sql("CREATE TABLE InstantaneasInventario (Codigo INTEGER NOT NULL PRIMARY KEY, Inv VARCHAR(12) NOT NULL, "
        "Fecha DATETIME NULL, TotalPiezas DECIMAL(19,4) NOT NULL)");
    sql("CREATE TABLE InstantaneasInventario_Detalle (Codigo INTEGER NOT NULL, Cantidad DECIMAL(19,4) NOT NULL)");
    // Rows 1 and 2 count through their total. Row 3 has a total of 0 and a single detail line of
    // 0, so it must stay out of the search.
    fila(1, "DEF", "2026-12-01 08:00:00", 10);
    fila(2, "DEF", "2026-12-02 08:30:00", 12);
    fila(3, "DEF", "2026-12-03 09:00:00", 0);
    // The apostrophe would end a badly quoted literal early, and the single backslash in row 6 is
    // an escape character to some engines but not to others.
    fila(4, "O'BRIEN", "2026-12-04 10:00:00", 5);
    fila(5, "DEF", nullptr, 7);
    fila(6, "A\\B", "2026-12-06 10:00:00", 5);
    // The program's own snapshots keep their stock in their lines and no
    // total: 7 holds stock, 8 only a line of nothing.
    fila(7, "DEF", "2026-12-07 08:00:00", 0);
    fila(8, "DEF", "2026-12-08 08:00:00", 0);
    // Snapshot 7 adds up to 0 + 4 = 4 pieces, which puts it in the list despite its total of 0.
    sql("INSERT INTO InstantaneasInventario_Detalle (Codigo, Cantidad) VALUES (7, 0), (7, 4), (8, 0), (3, 0)");
  }
  void TearDown() override {
    // db_ lets go of the connection before the base class takes the engine down.
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  void sql(const char* texto) {
    QSqlQuery q(db());
    // ASSERT leaves only this helper; the failure is recorded, but SetUp goes on to its next
    // statement.
    ASSERT_TRUE(q.exec(QString::fromLatin1(texto))) << texto << ": " << q.lastError().text().toStdString();
  }
  void fila(int codigo, const char* inv, const char* fecha, int piezas) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO InstantaneasInventario (Codigo, Inv, Fecha, TotalPiezas) VALUES (?, ?, ?, ?)"));
    q.addBindValue(codigo);
    q.addBindValue(QString::fromLatin1(inv));
    // A null pointer becomes a typed null QVariant, which is bound as SQL NULL; snapshot 5 gets
    // its missing date this way.
    q.addBindValue(fecha ? QVariant(QString::fromLatin1(fecha)) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(piezas);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The codes the search's query lists.
  QStringList codigos(const QString& consulta) {
    clsRecordset rs;
    // A failed query returns one entry, "error", so it cannot pass for the empty list some cases
    // expect.
    if (!db_.AbrirRs(rs, consulta)) return {QStringLiteral("error")};
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("Codigo"));
    return r;
  }
  clsDB db_;
};

TEST_P(InstantaneaInventario, LaBusquedaListaLasDelInventarioConPiezas) {
  AplicacionInstantaneas app(&db_);
  struct Caso {
    const char* inventario;
    QStringList codigos;
  };
  // For "DEF" the dates run 7, 2 and 1 December, then 5 without a date. The text with OR must
  // match no inventory: if its quote closed the literal, the condition would be true for every
  // row.
  const Caso casos[] = {
      {"DEF", {"7", "2", "1", "5"}},
      {"O'BRIEN", {"4"}},
      {"A\\B", {"6"}},
      {"DEF' OR '1'='1", {}},
      {"", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inventario);
    // Newest first; a snapshot without a date sorts last on both engines.
    EXPECT_EQ(codigos(AyudasDialogosReporte::ConsultaInstantaneas(app, QString::fromLatin1(c.inventario))), c.codigos);
    // The yes/no check must agree with the list, or a dialog could offer a search that comes up
    // empty.
    EXPECT_EQ(AyudasDialogosReporte::HayInstantaneasInventario(app, QString::fromLatin1(c.inventario)),
              !c.codigos.isEmpty());
  }
}

TEST_P(InstantaneaInventario, ElCodigoElegidoSeLeeConValorLigado) {
  AplicacionInstantaneas app(&db_);
  // A date that no row holds, so an unchanged fecha can be told from one that was read.
  const QDateTime antes(QDate(2000, 1, 1), QTime(0, 0));
  struct Caso {
    const char* eleccion;
    bool acepta;
    const char* codigo;  // what comes back
    QDateTime fecha;
  };
  // "2" brings back the date of row 2, 08:30 on 2 December, and " 1 " is trimmed to "1". In the
  // third row the window does hand over "2", but it was not accepted, so neither code nor date is
  // taken.
  const Caso casos[] = {
      {"2", true, "2", QDateTime(QDate(2026, 12, 2), QTime(8, 30))},
      {" 1 ", true, "1", QDateTime(QDate(2026, 12, 1), QTime(8, 0))},
      {"2", false, "", antes},
      {"", true, "", antes},
      // A snapshot that is not there, or whose date cannot be read: no code.
      {"99", true, "", antes},
      {"5", true, "", antes},
      // Whatever the window returns never reaches the SQL as text.
      {"1 OR 1=1", true, "", antes},
      {"1; DROP TABLE InstantaneasInventario", true, "", antes},
      {"-1", true, "", antes},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.eleccion);
    app.eleccion = QString::fromLatin1(c.eleccion);
    app.acepta = c.acepta;
    // Reset on each turn, so that a date read by an earlier case cannot satisfy a later one.
    QDateTime fecha = antes;
    EXPECT_EQ(AyudasDialogosReporte::SeleccionarInstantaneaInventario(app, QStringLiteral("DEF"), fecha),
              QString::fromLatin1(c.codigo));
    EXPECT_EQ(fecha, c.fecha);
  }
  // All eight rows are still there, so the DROP text was not executed; a lost table would give the
  // single "error" entry instead.
  EXPECT_EQ(codigos(QStringLiteral("SELECT Codigo FROM InstantaneasInventario")).size(), 8);
}

// TEST_P bodies run only through an instantiation, which this macro supplies for the engines.
VELMORA_EN_CADA_MOTOR(InstantaneaInventario);

}  // namespace
