// The price adjustment card driven as a user drives it, on each engine:
// each kind's panel reaches the engine and a run goes end to end; a cancel
// by button, Escape or the close box leaves every price as it was; the
// adjustment right is refused before anything is asked; every message comes
// after the transaction has ended. Then the list report's query, the filter
// description and the copy of the selected items to another database.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "ValoresReporte.h"
#include "PruebaPrecios.h"
#include "ServiciosNube.h"
#include "dialogos/DialogosInstalados.h"
#include "precios/ConsultasAjustePrecios.h"
#include "precios/IReportePrecios.h"
#include "precios/ui/frmAjustePrecioFinal.h"

namespace {

using T = TipoAjustePrecio;

// Notes, for every question, whether a transaction was open, and passes it
// on to the scripted answers.
class MensajesVigilados : public IServicioMensajes {
 public:
  // Installing itself as the message service means that the messages the card asks for through
  // that service pass through here. The base service and the database are held by reference and
  // must outlive this object.
  MensajesVigilados(IServicioMensajes& base, clsDB& db) : base_(base), db_(db) { ServicioMensajes::establecer(this); }
  // The scripted service goes back in place, so a watcher made inside a loop leaves nothing behind
  // for the next case.
  ~MensajesVigilados() override { ServicioMensajes::establecer(&base_); }
  // The transaction level is read before passing the question on, that is, at the moment the user
  // would be kept waiting with rows locked.
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    if (db_.NivelTransaccion() > 0) conTransaccion.push_back(texto);
    return base_.MsgBox(texto, estilo, titulo);
  }
  bool InputBox(const QString& texto, const QString& titulo, QString& valor) override {
    return base_.InputBox(texto, titulo, valor);
  }
  std::vector<QString> conTransaccion;

 private:
  IServicioMensajes& base_;
  clsDB& db_;
};

// Takes the place of the prices report: keeps the arguments of the last call and counts the calls.
// It answers true, so the caller takes the report as shown.
class ReporteAnotado : public IReportePrecios {
 public:
  FiltroAjustePrecios seleccion;
  QString filtro;
  int veces = 0;
  bool Emitir(const FiltroAjustePrecios& s, const QString& f, const QString&) override {
    seleccion = s;
    filtro = f;
    ++veces;
    return true;
  }
};

// Reports a successful export without copying anything, and keeps the table and keys of the last
// call. They stay until a test clears them.
class NubeExportadora : public ServiciosNube {
 public:
  QString tabla;
  QStringList claves;
  bool ExportarTablaSimple(const QString&, const QString& t, const QStringList& c, QWidget*, const QString&) override {
    tabla = t;
    claves = c;
    return true;
  }
};

// The dialog hook is installed as a plain function, which can capture nothing, so a test sets its
// answer here before pressing the button.
qint32 opcionElegida = 0;
qint32 elegirOpcion(bool, qint32, qint32, const QString&, const QString&, const QString&, const QString&,
                    const QString&) {
  return opcionElegida;
}

// Items A (class 0, 16 %), B (class 1, 12 %) and E (exempt), each with cost
// 40 and a price of 100 in lists DETAL and MAYOR of inventory DEF; taxes
// IVA16 (the default) and IVA12.
class FichaAjustePrecios : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the inserts below would still run against a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // Two separate rights: the first lets the card open, the second lets a run start. The tests
    // remove them one at a time.
    seguridadPrecios_.permisos = {frmAjustePrecioFinal::kPermiso, AjustePrecios::kPermisoAjustar};
    sql("INSERT INTO Impuestos (idImpuesto, IndiceClase, Activo, Alicuota) VALUES ('IVA12', 1, 1, 0.12)");
    sql("INSERT INTO Impuestos (idImpuesto, IndiceClase, Activo, Alicuota) VALUES ('IVA16', 0, 1, 0.16)");
    lista({.id = "DETAL"});
    lista({.id = "MAYOR", .orden = 2});
    // Based on DETAL and virtual, so it gets no prices of its own below; it is here to check that
    // the card leaves it out.
    lista({.id = "VIRT", .orden = 3, .virtual_ = true, .basadoEn = "DETAL"});
    articulo("A", {{"DEF", "40"}}, 0);
    articulo("B", {{"DEF", "40"}}, 1);
    articulo("E", {{"DEF", "40"}}, 0, true);
    // Both lists start with the same prices, so a run on one of them shows at once if it touched
    // the other.
    for (const char* l : {"DETAL", "MAYOR"}) {
      precio(l, "A", "100");
      precio(l, "B", "100");
      precio(l, "E", "100", "DEF", true);
    }
    PrestarServicio<IReportePrecios>(&reporte_);
  }
  // Google Test also runs this after a skipped SetUp, when no report was lent. The report is a
  // member of the fixture, so it is withdrawn before the fixture goes.
  void TearDown() override {
    RegistroServicios::Retirar<IReportePrecios>();
    PruebaPrecios::TearDown();
  }

  // The right is asked and the code boxes are filled before the window is shown. Waiting for
  // exposure lets later focus, key and visibility checks work on a real window. The checks are
  // EXPECT because an ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<frmAjustePrecioFinal> abrir() {
    auto f = std::make_unique<frmAjustePrecioFinal>(&db_);
    EXPECT_TRUE(f->PermisoOK());
    EXPECT_TRUE(f->LlenarCodigo());
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
  }
  // A failed ASSERT leaves only this helper; the calling test goes on with the selection
  // unchanged.
  static void elegir(QComboBox* c, const char* texto) {
    const int i = c->findText(QString::fromLatin1(texto));
    ASSERT_GE(i, 0) << texto;
    c->setCurrentIndex(i);
  }
  // Selecting the old text first makes the typed keys replace it instead of adding to it. Real key
  // presses also pass through the validator and raise the edit signals, which setText would not do
  // in full.
  static void escribir(QLineEdit* caja, const char* texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, QString::fromLatin1(texto));
  }
  // "item lista: precio/anterior", every row of inventory DEF.
  QString precios() {
    // The fixed order, list first and then item, makes two results comparable as plain text. Going
    // through Monto writes an amount the same way whatever type the engine returns it as.
    QSqlQuery q(db());
    q.exec("SELECT idItem, idLista, Precio, PrecioAnterior FROM Precios ORDER BY idLista, idItem");
    QStringList r;
    while (q.next())
      r << q.value(0).toString() + u' ' + q.value(1).toString() + QStringLiteral(": ") +
               Monto::desdeVariant(q.value(2))->toString() + u'/' + Monto::desdeVariant(q.value(3))->toString();
    return r.join(QStringLiteral(", "));
  }

  ReporteAnotado reporte_;
};

TEST_P(FichaAjustePrecios, UnAjusteDePrincipioAFin) {
  // Declared before the card, so the card is destroyed first and never outlives the watcher.
  MensajesVigilados vigilados(mensajes_, db_);
  auto f = abrir();
  EXPECT_EQ(f->cmbListaPrecios()->findText("VIRT"), -1) << "a virtual list is not offered";
  EXPECT_EQ(f->Param()->currentIndex(), 0) << "kind 0 is chosen on opening";
  elegir(f->cmbListaPrecios(), "MAYOR");
  // The row number of the list is the number of the kind, which is why the enum value is used as
  // the row.
  f->lTipoAccion()->setCurrentRow(static_cast<int>(T::Porcentaje));
  EXPECT_EQ(f->Param()->currentIndex(), 2);
  // The amount boxes are numbered apart from the pages: box 1 belongs to page 2, the percentage.
  escribir(f->txtMonto(1), "10");
  // The answer is queued before the click because the question is asked, and the whole run is
  // done, inside that click.
  mensajes_.responder(vb::Yes);
  std::vector<qint32> filas;
  // Called during the run, once for each row with the number done so far, so three items give 1,
  // 2, 3.
  QObject::connect(f.get(), &frmAjustePrecioFinal::filaAjustada, [&](qint32 hechas, qint32) {
    filas.push_back(hechas);
    EXPECT_TRUE(f->contProgreso()->isVisible()) << "the progress replaces the steps during the run";
  });
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);

  EXPECT_EQ(filas, (std::vector<qint32>{1, 2, 3}));
  // 100 plus 10 % is 110, for the exempt item too, and the old 100 moves to the previous price.
  // The DETAL rows keep 0 there, which shows they were not written at all.
  EXPECT_EQ(precios(), "A DETAL: 100/0, B DETAL: 100/0, E DETAL: 100/0, "
                       "A MAYOR: 110/100, B MAYOR: 110/100, E MAYOR: 110/100");
  // The run leaves one audit event with its item count, not one event per item.
  ASSERT_EQ(seguridadPrecios_.eventos.size(), 1u);
  EXPECT_EQ(seguridadPrecios_.eventos[0].descripcion, "Items: 3,Tipo: Aumentar o rebajar de acuerdo a un porcentaje");
  EXPECT_FALSE(f->isVisible()) << "a committed run hides the card";
  EXPECT_EQ(reporte_.veces, 1) << "the new prices are shown";
  EXPECT_NE(reporte_.filtro.indexOf("Lista de Precios: MAYOR"), -1) << reporte_.filtro.toStdString();
  EXPECT_EQ(reporte_.seleccion.lista, "MAYOR") << "the report lists the adjusted selection";
  EXPECT_TRUE(vigilados.conTransaccion.empty());
}

TEST_P(FichaAjustePrecios, CadaPanelLlegaAlMotor) {
  struct Caso {
    const char* nombre;
    T tipo;
    std::function<void(frmAjustePrecioFinal&)> preparar;
    const char* a;  // A's price in DETAL afterwards, 16 %
    const char* b;  // B's, 12 %
    const char* e;  // E's, exempt
  };
  // Rounding works upwards on the price with tax: 116 becomes 120 and 120 / 1.16 = 103.4483; 112
  // becomes 115 and 115 / 1.12 = 102.6786. The tax change keeps the final price of the old rate,
  // 112 / 1.16 = 96.5517, and gives B the same result as A although their classes differ. The
  // exempt item stays at 100 in both.
  const std::vector<Caso> casos = {
      {"recalcular con el margen de la lista", T::Recalcular, [](frmAjustePrecioFinal&) {}, "50", "50", "50"},
      {"precio fijo con impuesto",
       T::PrecioFijo,
       [](frmAjustePrecioFinal& f) {
         // The typed 58 includes tax, so each item stores its own net price: 58 / 1.16 = 50 for A,
         // 58 / 1.12 = 51.7857 for B, and the full 58 for the exempt one.
         escribir(f.txtMonto(0), "58");
         f.chkImpuestoIncluido(0)->setChecked(true);
       },
       "50", "51.7857", "58"},
      {"monto fijo con impuesto", T::MontoFijo,
       [](frmAjustePrecioFinal& f) {
         // The 10 is added to the price with tax and the tax is then taken out: (116 + 10) / 1.16
         // = 108.6207 and (112 + 10) / 1.12 = 108.9286. The exempt item simply goes to 110.
         escribir(f.txtMonto(2), "10");
         f.chkImpuestoIncluido(2)->setChecked(true);
       },
       "108.6207", "108.9286", "110"},
      {"redondear a 5", T::Redondear, [](frmAjustePrecioFinal& f) { escribir(f.txtRedondear(2), "5"); }, "103.4483",
       "102.6786", "100"},
      {"de 12 % a 16 %", T::CambioImpuesto, [](frmAjustePrecioFinal& f) { elegir(f.cmbImpuesto2(), "IVA12"); },
       "96.5517", "96.5517", "100"},
  };
  // The margin is applied on the cost: 40 x 1.25 = 50, the price expected from the recalculation.
  sql("UPDATE ListaDePrecios SET PorcentajeUtilidad = 0.25");
  for (const Caso& c : casos) {
    // Each case starts from 100 again; otherwise it would adjust the result of the case before it.
    sql("UPDATE Precios SET Precio = 100, PrecioAnterior = 0");
    auto f = abrir();
    elegir(f->cmbListaPrecios(), "DETAL");
    // The kind comes before its parameters, as it does for the user, so that the panel being
    // filled is the one in use.
    f->lTipoAccion()->setCurrentRow(static_cast<int>(c.tipo));
    if (c.tipo == T::CambioImpuesto) {
      EXPECT_EQ(f->cmbImpuesto1()->currentText(), "IVA16") << "the default tax";
    }
    c.preparar(*f);
    mensajes_.responder(vb::Yes);
    f->bAceptar_Click();
    EXPECT_EQ(f->UltimoResultado().estado, ResultadoAjustePrecios::Estado::Ajustado)
        << c.nombre << ": " << AjustePrecios::Mensaje(f->UltimoResultado()).toStdString();
    // Compared as numbers, so trailing zeros do not matter. The equality is exact, though: the
    // stored price must already be rounded to four decimals, as in 51.7857.
    EXPECT_EQ(texto("SELECT Precio FROM Precios WHERE idItem = 'A' AND idLista = 'DETAL'").toDouble(),
              QString::fromLatin1(c.a).toDouble())
        << c.nombre;
    EXPECT_EQ(texto("SELECT Precio FROM Precios WHERE idItem = 'B' AND idLista = 'DETAL'").toDouble(),
              QString::fromLatin1(c.b).toDouble())
        << c.nombre;
    EXPECT_EQ(texto("SELECT Precio FROM Precios WHERE idItem = 'E' AND idLista = 'DETAL'").toDouble(),
              QString::fromLatin1(c.e).toDouble())
        << c.nombre;
    // Only DETAL was selected, so no row of MAYOR may have moved from 100.
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Precios WHERE idLista = 'MAYOR' AND Precio <> 100"), 0) << c.nombre;
  }
}

TEST_P(FichaAjustePrecios, CancelarDejaCadaPrecioComoEstaba) {
  struct Caso {
    const char* nombre;
    std::function<void(frmAjustePrecioFinal&)> cancelar;
  };
  const std::vector<Caso> casos = {
      {"botón Cancelar", [](frmAjustePrecioFinal& f) { QTest::mouseClick(f.bCancelar(), Qt::LeftButton); }},
      {"Escape", [](frmAjustePrecioFinal& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
      {"cuadro de cierre", [](frmAjustePrecioFinal& f) { f.close(); }},
  };
  // Taken once for the three cases: if one cancel let a change through, the cases after it would
  // fail as well.
  const QString antes = precios();
  for (const Caso& c : casos) {
    MensajesVigilados vigilados(mensajes_, db_);
    // Drops the messages of the previous case, whose closing text is the same one checked below.
    mensajes_.limpiar();
    auto f = abrir();
    f->lTipoAccion()->setCurrentRow(static_cast<int>(T::MontoFijo));
    escribir(f->txtMonto(2), "5");
    QObject::connect(f.get(), &frmAjustePrecioFinal::filaAjustada, [&](qint32 hechas, qint32) {
      // Cancelling at the second of three rows means that work has already been done inside the
      // transaction and has to be undone. The call arrives while bAceptar_Click is still running,
      // so the close box must count as a cancel and not take the window away.
      if (hechas == 2) c.cancelar(*f);
    });
    mensajes_.responder(vb::Yes);
    f->bAceptar_Click();
    EXPECT_EQ(f->UltimoResultado().estado, ResultadoAjustePrecios::Estado::Cancelado) << c.nombre;
    EXPECT_EQ(precios(), antes) << c.nombre;
    // A run that was undone leaves no audit event.
    EXPECT_TRUE(seguridadPrecios_.eventos.empty()) << c.nombre;
    // The rollback has closed the transaction; a level left open would swallow the work of the
    // next run.
    EXPECT_EQ(db_.NivelTransaccion(), 0) << c.nombre;
    EXPECT_EQ(mensajes_.ultima().texto, "Operación cancelada por el Usuario") << c.nombre;
    EXPECT_TRUE(vigilados.conTransaccion.empty()) << c.nombre;
    // Back to the same filters and parameters, ready for another run.
    EXPECT_TRUE(f->isVisible()) << c.nombre;
    EXPECT_FALSE(f->contProgreso()->isVisible()) << c.nombre;
    EXPECT_TRUE(f->bAceptar()->isEnabled()) << c.nombre;
    EXPECT_EQ(f->Param()->currentIndex(), static_cast<int>(T::MontoFijo)) << c.nombre;
    EXPECT_EQ(reporte_.veces, 0) << c.nombre;
  }
}

TEST_P(FichaAjustePrecios, SinDerechoDeAjusteNadaSeEscribe) {
  const QString antes = precios();
  // Without the right the card opens, but the run is refused before any
  // question.
  seguridadPrecios_.permisos.erase(AjustePrecios::kPermisoAjustar);
  auto f = abrir();
  EXPECT_FALSE(f->PermitirEdicion());
  f->lTipoAccion()->setCurrentRow(static_cast<int>(T::PrecioFijo));
  escribir(f->txtMonto(0), "1");
  f->bAceptar_Click();
  // Exactly one message, the refusal: no confirmation came before it, and so no answer was
  // scripted.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, "No tiene permiso para ajustar los precios.");
  EXPECT_EQ(precios(), antes);

  // The right withdrawn after the card opened: the engine refuses it too.
  seguridadPrecios_.permisos.insert(AjustePrecios::kPermisoAjustar);
  // Opened with the right in place, so the card itself allows editing and the refusal has to come
  // from the check made when the run starts.
  auto g = abrir();
  seguridadPrecios_.permisos.erase(AjustePrecios::kPermisoAjustar);
  // Undo needs no amount, so nothing but the right can stop this run.
  g->lTipoAccion()->setCurrentRow(static_cast<int>(T::Deshacer));
  // The first refusal had the same text; without clearing it, the check below could pass on the
  // old message.
  mensajes_.limpiar();
  // This time the confirmation is reached, because the card still believes it may edit.
  mensajes_.responder(vb::Yes);
  g->bAceptar_Click();
  EXPECT_EQ(g->UltimoResultado().estado, ResultadoAjustePrecios::Estado::SinPermiso);
  EXPECT_EQ(mensajes_.ultima().texto, "No tiene permiso para ajustar los precios.");
  EXPECT_EQ(precios(), antes);
  EXPECT_TRUE(seguridadPrecios_.eventos.empty());

  // Without the card's own right it does not open at all.
  seguridadPrecios_.permisos.clear();
  EXPECT_FALSE(frmAjustePrecioFinal(&db_).PermisoOK());
}

TEST_P(FichaAjustePrecios, ParametrosQueNoPermitenEmpezar) {
  // One card serves all the cases: a start that is refused must leave it open and usable.
  auto f = abrir();
  struct Caso {
    const char* nombre;
    T tipo;
    std::function<void(frmAjustePrecioFinal&)> preparar;
    const char* mensaje;  // nullptr: silently not started
  };
  const std::vector<Caso> casos = {
      {"redondeo que no es número", T::Porcentaje, [](frmAjustePrecioFinal& v) { escribir(v.txtRedondear(0), "x5"); },
       "El valor de \"Redondear\" debe ser un número (0 para no redondear)."},
      {"impuesto que no existe", T::CambioImpuesto,
       [](frmAjustePrecioFinal& v) {
         // The box is made editable to hold a name that is not among its taxes, which choosing
         // from the list could not produce.
         v.cmbImpuesto2()->setEditable(true);
         v.cmbImpuesto2()->setEditText("NADA");
       },
       nullptr},
  };
  const QString antes = precios();
  for (const Caso& c : casos) {
    mensajes_.limpiar();
    f->lTipoAccion()->setCurrentRow(static_cast<int>(c.tipo));
    c.preparar(*f);
    f->bAceptar_Click();
    if (c.mensaje) {
      // The message is the only one: the parameters are checked before the confirmation, so no
      // answer is queued.
      ASSERT_EQ(mensajes_.preguntas().size(), 1u) << c.nombre;
      EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(c.mensaje)) << c.nombre;
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty()) << c.nombre;
    }
    EXPECT_EQ(precios(), antes) << c.nombre;
  }
}

TEST_P(FichaAjustePrecios, FiltrosDeLaVentana) {
  // Inserted before the card opens, so that its class box can offer it.
  sql("INSERT INTO ClasesDepartamentos (idClaseDepartamento) VALUES ('TEXTIL')");
  auto f = abrir();
  FiltroAjustePrecios x = f->Filtro();
  EXPECT_TRUE(x.SinFiltro()) << "the code range on its ends does not narrow";
  EXPECT_EQ(x.inventario, "DEF");
  // With no filter, the fixed text is returned and the code range passed in is left out.
  EXPECT_EQ(ConsultasAjustePrecios::DescripcionFiltro(x, "A", "E", "\n", ""), "(Todos los elementos)");
  elegir(f->cmbClase(), "TEXTIL");
  elegir(f->cmbDepartamento(), "DEF");
  // Only the start of the range leaves its end: B is kept as a limit, while the upper code still
  // stands on the last item, E, and stays empty in the filter.
  f->cmbCodigoDesde()->setEditText("B");
  x = f->Filtro();
  EXPECT_EQ(x.clase, "TEXTIL");
  EXPECT_EQ(x.codigoDesde, "B");
  EXPECT_TRUE(x.codigoHasta.isEmpty());
  // The shown ends are passed apart from the filter, so the text can say "hasta E" although the
  // filter has no upper code. The last two arguments are the separator and the closing text.
  EXPECT_EQ(ConsultasAjustePrecios::DescripcionFiltro(x, "B", "E", " / ", "."),
            "Clase Departamento: TEXTIL / Código desde B hasta E.")
      << "a chosen class makes the department ineffective";
}

TEST_P(FichaAjustePrecios, LasPresentacionesConservanSuPrecioYLaVentanaLoDice) {
  // Item A also sells by the box of 12 at 1000 in DETAL.
  ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("CAJA")));
  // The box holds 12 units, so its cost below is 12 x 40 = 480.
  sql("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES ('A', 'CAJA', 0, 12)");
  sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', 'A', 'CAJA')");
  sql("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) VALUES ('DEF', 'A', "
      "'CAJA', 'DEF', 480)");
  sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento, Fijo) VALUES ('DEF', "
      "'DETAL', 'A', 'CAJA', 'DEF', 1000, 0, 1)");
  auto f = abrir();
  // Looked up by object name; the pointer is checked with ASSERT because the next lines use it.
  QLabel* nota = f->findChild<QLabel*>("lblPresentaciones");
  ASSERT_NE(nota, nullptr);
  EXPECT_TRUE(nota->isVisible());
  EXPECT_NE(nota->text().indexOf("presentaciones"), -1);
  EXPECT_NE(nota->text().indexOf("conservan sus precios"), -1);
  for (T tipo : {T::Recalcular, T::Porcentaje, T::Deshacer}) {
    f->lTipoAccion()->setCurrentRow(static_cast<int>(tipo));
    EXPECT_TRUE(nota->isVisible()) << "whatever the kind";
  }

  elegir(f->cmbListaPrecios(), "DETAL");
  f->lTipoAccion()->setCurrentRow(static_cast<int>(T::Porcentaje));
  escribir(f->txtMonto(1), "10");
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  QSqlQuery q(db());
  q.exec("SELECT idUnidad, Precio FROM Precios WHERE idItem = 'A' AND idLista = 'DETAL' ORDER BY idUnidad");
  QStringList filas;
  while (q.next()) filas << q.value(0).toString() + u' ' + Monto::desdeVariant(q.value(1))->toString();
  // The main unit goes from 100 to 110, while the box stays at 1000 and not 1100, as the note on
  // the card says.
  EXPECT_EQ(filas, (QStringList{"CAJA 1000", "UND 110"}));
}

TEST_P(FichaAjustePrecios, ElListadoMuestraLoGuardado) {
  // The list report gets the selection's values (its query is the report
  // library's own); the button runs it with the filters' description.
  auto v = abrir();
  QTest::mouseClick(v->bReporte(), Qt::LeftButton);
  EXPECT_EQ(reporte_.veces, 1);
  EXPECT_EQ(reporte_.filtro, "(Todos los elementos)");

  // Without a report of its own and without the report engine, the user is
  // told it is not available.
  RegistroServicios::Retirar<IReportePrecios>();
  v->MostrarListado();
  EXPECT_NE(mensajes_.ultima().texto.indexOf("no está disponible"), -1) << mensajes_.ultima().texto.toStdString();
}

TEST_P(FichaAjustePrecios, CopiarLosItemsAOtraBase) {
  // The service and the dialog function are registered globally and the service lives in this test
  // body, so both are withdrawn at the end. The body uses EXPECT throughout: an ASSERT would
  // return early and skip that.
  NubeExportadora nube;
  PrestarServicio<ServiciosNube>(&nube);
  DialogosInstalados::InstalarOpciones(&elegirOpcion);
  seguridadPrecios_.permisos.insert({520, 521});
  auto f = abrir();

  // Nothing selected.
  elegir(f->cmbMarca(), "DEF");
  // F lies after the last item, E, so the selection is empty and the copy stops at the message.
  f->cmbCodigoDesde()->setEditText("F");
  f->bCopiar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, "No se encontraron Items según el criterio de filtro establecido");

  // Review first: the list report.
  f->cmbCodigoDesde()->setEditText("B");
  // Option 1 shows the report for the selection and ends there, with nothing exported.
  opcionElegida = 1;
  f->bCopiar_Click();
  EXPECT_EQ(reporte_.veces, 1);
  EXPECT_TRUE(nube.claves.isEmpty());

  // Proceed: two questions, then the export of the distinct items.
  opcionElegida = 2;
  mensajes_.responder(vb::Yes).responder(vb::Yes);
  f->bCopiar_Click();
  EXPECT_EQ(nube.tabla, "item");
  // B and E each have a price in two lists, yet each is named once; A lies before the start of the
  // range.
  EXPECT_EQ(nube.claves, (QStringList{"B", "E"}));

  // Without the external-database rights nothing is exported.
  nube.claves.clear();
  // Right 520 stays in place: losing just one of the two is enough to stop the export.
  seguridadPrecios_.permisos.erase(521);
  mensajes_.responder(vb::Yes);
  f->bCopiar_Click();
  EXPECT_TRUE(nube.claves.isEmpty());
  DialogosInstalados::InstalarOpciones(nullptr);
  RegistroServicios::Retirar<ServiciosNube>();
}

// The TEST_P bodies above need an instantiation to run.
VELMORA_EN_CADA_MOTOR(FichaAjustePrecios);

// The prices report gets the selection's codes, only those that limit it,
// and the description; never a query.
TEST(ReportePrecios, LaSeleccionVaPorSusCodigos) {
  // The expected values are in order of their names, not of the fields. In the last case class and
  // department are both handed over, unlike the description, where a class displaces the
  // department.
  struct Caso {
    FiltroAjustePrecios f;
    QStringList valores;
  } casos[] = {
      {{}, {"Filtro:TextoMostrado=F"}},
      {{.lista = "MAYOR", .marca = "ACME"}, {"Filtro:TextoMostrado=F", "idListaPrecios:Codigo=MAYOR", "idMarca:Codigo=ACME"}},
      {{.inventario = "INV", .departamento = "D1", .clase = "C", .deposito = "P", .codigoDesde = "A", .codigoHasta = "Z"},
       {"CodigoDesde:Codigo=A", "CodigoHasta:Codigo=Z", "Filtro:TextoMostrado=F", "idClase:Codigo=C",
        "idDepartamento:Codigo=D1", "idDeposito:Codigo=P", "idInventario:Codigo=INV"}},
  };
  // A field left empty gives no entry at all, so the first case has only the displayed text.
  for (const Caso& c : casos)
    EXPECT_EQ(ValoresReporte(IReportePrecios::Parametros(c.f, QStringLiteral("F"))), c.valores);
}

}  // namespace
