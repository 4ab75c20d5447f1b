// The count areas window on each engine, used by keys: the hand entry adds
// to one row per key and refuses what is not above zero or may not be
// counted, the zero area lists what nobody counted, a collector's file adds
// its rows in one go (a bad row writes nothing), emptying an area is asked
// and needs its right, and every question comes before any transaction.
#include "entorno/RegionalVelmora.h"
#include "PruebaVentanaTomas.h"

#include <QFile>

namespace {

// Turns Qt text into UTF-8 std::string, which gtest prints as readable text when a comparison
// fails.
std::string S(const QString& t) { return t.toStdString(); }

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, which the
// instantiation at the end of the file refers to.
class VentanaTomas : public PruebaVentanaTomas {};

TEST_P(VentanaTomas, AbreSinAreaConLosDepositosDelUsuario) {
  // The rows go in before the window opens, so its area list has something to read. The second
  // differs in inventory, so seeing OTRA in that list would mean the inventory filter was lost.
  sql(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                     "Cant) VALUES ('DEF', 'FONDO', 'DEF', 'A', 'UND', 'DEF', 1), ('INV2', 'OTRA', 'DEF', 'A', 'UND', "
                     "'DEF', 1)"));
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Tomas Parciales Inventario"));
  EXPECT_FALSE(f->pbPanelIngresar()->isVisible());
  EXPECT_EQ(f->rpConteo()->topLevelItemCount(), 0);
  EXPECT_TRUE(f->rpConteo()->isColumnHidden(frmTomasInventario::ColArea));
  // Only this inventory's areas; the warehouses open to adjustments, DEF first chosen.
  EXPECT_EQ(S(textos(f->cmbModulo()).join(",")), "FONDO");
  EXPECT_EQ(S(textos(f->cmbDeposito()).join(",")), "DEF,TIENDA");
  EXPECT_EQ(S(f->Deposito()), "DEF");

  // A user with warehouse rights sees only his own.
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('ANA', 'DEF', 'TIENDA')"));
  // A second window is opened after the rights row is stored, so its warehouse list is built with
  // that row in place. One row is enough to take DEF off the list.
  auto g = abrir();
  EXPECT_EQ(S(textos(g->cmbDeposito()).join(",")), "TIENDA");
}

TEST_P(VentanaTomas, LaEntradaAManoSumaEnUnaFilaPorClave) {
  auto f = abrir();
  // The area name is normalised on entry: outer blanks go, letters become capitals, the inner
  // blank becomes an underscore and the result is cut to 12 characters. "  pasillo norte " would
  // give PASILLO_NORTE, 13 characters, and so ends as PASILLO_NORT.
  area(*f, QStringLiteral("  pasillo norte "));
  EXPECT_EQ(S(f->Area()), "PASILLO_NORT");
  ASSERT_TRUE(f->pbPanelIngresar()->isVisible());
  EXPECT_EQ(S(f->lblArticulos()->text()), "Artículos contabilizados en el área o espacio físico PASILLO_NORT:");
  // The item code is matched without regard to case: "a" with 3 and "A" with 2 meet in the same
  // row, which ends at 5.
  contar(*f, QStringLiteral("a"), QStringLiteral("3"));
  contar(*f, QStringLiteral("A"), QStringLiteral("2"));
  // The warehouse is part of the key, so changing it between counts starts another row. The total
  // of 6 pieces checked below is 5 from DEF plus 1 from TIENDA, so the list and its total cover
  // the whole area and not just the chosen warehouse.
  f->cmbDeposito()->setCurrentText(QStringLiteral("TIENDA"));
  contar(*f, QStringLiteral("B"), QStringLiteral("1"));
  EXPECT_EQ(S(foto()), "DEF/PASILLO_NORT/DEF/A/UND/DEF=5 DEF/PASILLO_NORT/TIENDA/B/UND/DEF=1");
  ASSERT_EQ(f->rpConteo()->topLevelItemCount(), 2);
  EXPECT_EQ(f->rpConteo()->topLevelItem(0)->text(frmTomasInventario::ColItem), QStringLiteral("A"));
  EXPECT_EQ(f->rpConteo()->topLevelItem(0)->text(frmTomasInventario::ColDescripcion), QStringLiteral("ITEM A"));
  EXPECT_FALSE(f->rpConteo()->topLevelItem(0)->text(frmTomasInventario::ColTeorica).isEmpty());
  EXPECT_EQ(f->TotalPiezas(), Monto(6));
  EXPECT_TRUE(f->lblTotalPiezas()->text().startsWith(QStringLiteral("Total Piezas: ")));
  // After each count the entry starts again.
  EXPECT_EQ(S(f->txtCantidad()->text()), "1");
  EXPECT_TRUE(f->cmbItem()->currentText().isEmpty());
  // Adding to a row that already exists happens without a prompt, so someone typing many counts is
  // not stopped.
  EXPECT_EQ(avisos_->preguntas().size(), 0u);
}

// Runs a table of entries that must leave the stored counts as they were. The area starts with A=2
// and not empty, so a refused entry that altered the existing row would show up as well as one
// that added a row.
TEST_P(VentanaTomas, LaEntradaAManoRechazaLoQueNoSePuedeContar) {
  auto f = abrir();
  area(*f, QStringLiteral("P"));
  contar(*f, QStringLiteral("A"), QStringLiteral("2"));
  const QString antes = foto();
  // One refused entry per row. A zero is a number and is dropped silently, while a blank or an
  // eleven-digit count is answered as not being a valid number. For S the whole text of the
  // condition message is expected, for K just its heading.
  const struct {
    const char* item;
    const char* cantidad;
    const char* aviso;  // nullptr: refused without a message
  } casos[] = {
      {"A", "0", nullptr},
      {"A", "00", nullptr},
      {"A", "", "Debe introducir un número válido, sin dejar la casilla en blanco."},
      {"A", "99999999999", "Debe introducir un número válido, sin dejar la casilla en blanco."},
      {"S", "1", "El Item a agregar debe cumplir las siguientes condiciones:\n\nNo debe estar serializado\n"
                 "No debe manejar inventario por patrones\nNo debe ser un Item compuesto"},
      {"H", "1", nullptr},
      {"K", "1", "El Item a agregar debe cumplir las siguientes condiciones:"},
  };
  for (const auto& c : casos) {
    // Messages of the previous case are cleared first; otherwise an old message could satisfy the
    // check of this one.
    avisos_->limpiar();
    contar(*f, QString::fromLatin1(c.item), QString::fromLatin1(c.cantidad));
    EXPECT_EQ(S(foto()), S(antes)) << c.item << " " << c.cantidad;
    if (c.aviso) {
      EXPECT_TRUE(avisos_->hubo(QString::fromUtf8(c.aviso))) << c.item << " " << c.cantidad;
    }
  }
  // The box takes no sign nor letters.
  f->txtCantidad()->setFocus();
  f->txtCantidad()->clear();
  // The text is sent as key presses, so it passes through whatever the box does with typing: the
  // minus and the x are dropped and the 2 stays.
  QTest::keyClicks(f->txtCantidad(), QStringLiteral("-2x"));
  EXPECT_EQ(S(f->txtCantidad()->text()), "2");
}

TEST_P(VentanaTomas, UnaCuentaConDecimalesSeGuardaComoSeEscribio) {
  auto f = abrir();
  area(*f, QStringLiteral("P"));
  // A typed decimal mark is kept: 7,5 never turns into 75.
  const struct {
    const char* tecleado;
    const char* guardado;
  } casos[] = {{"7,5", "7.5"}, {"0,25", "7.75"}, {"3,", "10.75"}, {"1,23456", "11.9845"}};
  // The cases are written with a comma, which is replaced by the decimal mark of the program's own
  // locale before typing, so the test does not depend on which mark that is.
  const QString coma = RegionalVelmora::locale().decimalPoint();
  for (const auto& c : casos) {
    contar(*f, QStringLiteral("A"), QString::fromLatin1(c.tecleado).replace(QLatin1Char(','), coma));
    EXPECT_EQ(S(foto()), std::string("DEF/P/DEF/A/UND/DEF=") + c.guardado) << c.tecleado;
  }
  // A count of nothing, however written, adds nothing.
  const QString antes = foto();
  // A lone decimal mark is among the zeros: it must not create a row or change the stored
  // quantity.
  for (const char* cero : {"0,0", ",", "0,"}) {
    contar(*f, QStringLiteral("A"), QString::fromLatin1(cero).replace(QLatin1Char(','), coma));
    EXPECT_EQ(S(foto()), S(antes)) << cero;
  }
}

TEST_P(VentanaTomas, UnaEtiquetaDeLoteCuentaEnSuLote) {
  // "CAF1E0" passes the label's check character.
  sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CapaBarcode) VALUES "
                     "('DEF', 'A', 'UND', 'L1', 'CAF1E0')"));
  auto f = abrir();
  area(*f, QStringLiteral("P"));
  // A batch label typed in the item box stands for item, unit and batch together, so this count
  // lands on batch L1 of A. The plain code A that follows goes to batch DEF, and the two remain
  // separate rows because the batch belongs to the key.
  contar(*f, QStringLiteral("CAF1E0"), QStringLiteral("2"));
  contar(*f, QStringLiteral("A"), QStringLiteral("1"));
  EXPECT_EQ(S(foto()), "DEF/P/DEF/A/UND/DEF=1 DEF/P/DEF/A/UND/L1=2");
  EXPECT_EQ(avisos_->preguntas().size(), 0u);
}

// The two items differ in one character, the percent sign against an A. If the typed % reached the
// query as a LIKE wildcard, "50%" would find 50AX as well.
TEST_P(VentanaTomas, LaBusquedaDeArticulosEncuentraElTextoTalCual) {
  item(QStringLiteral("50%X"));
  item(QStringLiteral("50AX"));
  auto f = abrir();
  area(*f, QStringLiteral("P"));
  f->cmbItem()->setFocus();
  QTest::keyClicks(f->cmbItem()->lineEdit(), QStringLiteral("50%"));
  // The pick is scripted before the space bar is pressed, because that key opens the search and
  // the answer is taken during the key press.
  elegidoEnBusqueda_ = QStringLiteral("50%X");
  QTest::keyClick(f->cmbItem()->lineEdit(), Qt::Key_Space);
  ASSERT_EQ(busquedas_.size(), 1);
  EXPECT_EQ(S(f->cmbItem()->currentText()), "50%X");
  QSqlQuery q(db());
  // The scripted pick says nothing about what the search would list, so the captured query is run
  // on the engine itself and its rows are compared.
  ASSERT_TRUE(q.exec(busquedas_.first())) << S(busquedas_.first());
  QStringList hallados;
  while (q.next()) hallados << q.value(0).toString();
  EXPECT_EQ(S(hallados.join(",")), "50%X");
}

TEST_P(VentanaTomas, QuitarSinSeleccionAvisaYConSeleccionBorraEsaFila) {
  auto f = abrir();
  area(*f, QStringLiteral("P"));
  contar(*f, QStringLiteral("A"), QStringLiteral("2"));
  contar(*f, QStringLiteral("B"), QStringLiteral("1"));
  // In a Qt tree the selection and the current item are separate states. Both are cleared, so
  // Quitar finds no row by either route.
  f->rpConteo()->clearSelection();
  f->rpConteo()->setCurrentItem(nullptr);
  avisos_->limpiar();
  f->Quitar();
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("Debe seleccionar un elemento de la lista")));
  EXPECT_EQ(S(foto()), "DEF/P/DEF/A/UND/DEF=2 DEF/P/DEF/B/UND/DEF=1");
  // Index 1 is B, as the list shows A first. The total then falls from 3 to 2, which proves that
  // it is worked out again after a removal.
  f->rpConteo()->setCurrentItem(f->rpConteo()->topLevelItem(1));
  f->Quitar();
  EXPECT_EQ(S(foto()), "DEF/P/DEF/A/UND/DEF=2");
  EXPECT_EQ(f->TotalPiezas(), Monto(2));
}

TEST_P(VentanaTomas, LaZonaCerosListaLoQueNadieContoYSePregunta) {
  // Counts A in batch DEF of warehouse DEF through the store class and not the window. That one
  // key must then be missing from the zero area.
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("FONDO", "DEF", "A"), m("1"), motivo), TomasInventario::Resultado::Guardado);
  auto f = abrir();
  // Cancelled at the notice, then at the brand list: nothing changes.
  avisos_->responder(vb::Cancel);
  // The queued answer cancels the opening notice, so the run ends before any brand or department
  // is asked for.
  f->IncluirCeros();
  avisos_->responder(vb::OK).responder(vb::Yes);
  // This marker makes the scripted brand list behave as if the user had left it without choosing.
  // Leaving the list abandons the whole operation; it does not mean "all brands".
  elementos_ = {QStringLiteral("<cancelar>")};
  f->IncluirCeros();
  EXPECT_EQ(S(foto()), "DEF/FONDO/DEF/A/UND/DEF=1");
  // OK, no brand, no department: every uncounted stock row of the
  // countable items, with count 0.
  avisos_->responder(vb::OK).responder(vb::No).responder(vb::No);
  // F3 starts the same operation as the direct calls to IncluirCeros, and the window acts on the
  // release of the key.
  QTest::keyRelease(f.get(), Qt::Key_F3);
  EXPECT_EQ(S(f->Area()), "CEROS");
  // Being uncounted is judged by the full key and not by the item. A was counted in DEF/DEF, yet
  // its batch L1 and its stock in TIENDA are still listed with 0.
  EXPECT_EQ(S(foto()),
            "DEF/CEROS/DEF/A/UND/L1=0 DEF/CEROS/DEF/B/UND/DEF=0 DEF/CEROS/TIENDA/A/UND/DEF=0 "
            "DEF/FONDO/DEF/A/UND/DEF=1");
  EXPECT_EQ(f->rpConteo()->topLevelItemCount(), 3);
  EXPECT_TRUE(f->lblTotalPiezas()->text().isEmpty());
  // Brand ACME only: its item alone.
  avisos_->responder(vb::OK).responder(vb::Yes).responder(vb::No);
  elementos_ = {QStringLiteral("ACME")};
  // The second run replaces the zero area: the rows of A written by the first run are gone and
  // just B, of brand ACME, is left. The real count in FONDO is not touched.
  f->IncluirCeros();
  EXPECT_EQ(S(foto()), "DEF/CEROS/DEF/B/UND/DEF=0 DEF/FONDO/DEF/A/UND/DEF=1");
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
}

TEST_P(VentanaTomas, VaciarUnAreaSePreguntaYPideSuPermiso) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("FONDO", "DEF", "A"), m("1"), motivo), TomasInventario::Resultado::Guardado);
  ASSERT_EQ(t.Agregar(clave("P", "DEF", "A"), m("2"), motivo), TomasInventario::Resultado::Guardado);
  ASSERT_EQ(t.Agregar(clave("P", "TIENDA", "B"), m("2"), motivo), TomasInventario::Resultado::Guardado);
  {
    // The right is denied before the window opens, as the state of the button is checked straight
    // after opening.
    negados_ = {TomasInventario::kPermisoVaciarArea};
    auto f = abrir();
    EXPECT_FALSE(f->bVaciar()->isEnabled());
    area(*f, QStringLiteral("P"));
    avisos_->limpiar();
    // The method is called directly, past the disabled button, to show that it checks the right by
    // itself. It must give one notice and delete nothing on its own account.
    f->VaciarArea();
    ASSERT_EQ(avisos_->preguntas().size(), 1u);
    // The low four bits of a VB message style hold the button set, so the mask removes icon and
    // default-button bits. OKOnly means that the user was told and not asked.
    EXPECT_EQ(avisos_->ultima().estilo & 0x0F, int(vb::OKOnly));
  }
  negados_.clear();
  auto f = abrir();
  EXPECT_TRUE(f->bVaciar()->isEnabled());
  area(*f, QStringLiteral("P"));
  avisos_->limpiar();
  avisos_->responder(vb::No);
  f->VaciarArea();
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("¿Desea eliminar todos los conteos del área P?")));
  EXPECT_EQ(S(foto()), "DEF/FONDO/DEF/A/UND/DEF=1 DEF/P/DEF/A/UND/DEF=2 DEF/P/TIENDA/B/UND/DEF=2");
  avisos_->responder(vb::Yes);
  // Emptying goes by area and ignores the chosen warehouse: the rows of P in both DEF and TIENDA
  // go, while FONDO stays.
  f->VaciarArea();
  EXPECT_EQ(S(foto()), "DEF/FONDO/DEF/A/UND/DEF=1");
  EXPECT_EQ(f->rpConteo()->topLevelItemCount(), 0);
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
}

TEST_P(VentanaTomas, ElColectorSumaSusRenglonesSinBorrarNada) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("FONDO", "DEF", "A"), m("1"), motivo), TomasInventario::Resultado::Guardado);
  ASSERT_EQ(t.Agregar(clave("PASILLO", "DEF", "A"), m("1"), motivo), TomasInventario::Resultado::Guardado);
  // The fields of a row are item, warehouse, area, unit and quantity. The second row has no item
  // and is skipped, so PASILLO ends at 1 + 2 + 0.5 = 3.5 and its 5 is not added. Area names are
  // normalised as in hand entry: "pasillo" joins PASILLO and "ESTANTE 2" becomes ESTANTE_2.
  lector_->filas = {{QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("pasillo"), QStringLiteral("UND"), m("2")},
                    {QString(), QStringLiteral("DEF"), QStringLiteral("PASILLO"), QStringLiteral("UND"), m("5")},
                    {QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("PASILLO"), QStringLiteral("UND"), m("0.5")},
                    {QStringLiteral("B"), QStringLiteral("TIENDA"), QStringLiteral("ESTANTE 2"), QStringLiteral("UND"), m("4")}};
  auto f = abrir();
  area(*f, QStringLiteral("PASILLO"));
  opcion_ = 3;
  f->CargarExterna();
  EXPECT_EQ(S(opcionesPedidas_.join(";")),
            "Opciones de carga externa: Mostrar Hoja de Excel | Cargar desde hoja de Excel | Cargar desde dispositivo");
  EXPECT_EQ(S(foto()), "DEF/ESTANTE_2/TIENDA/B/UND/DEF=4 DEF/FONDO/DEF/A/UND/DEF=1 DEF/PASILLO/DEF/A/UND/DEF=3.5");
  // The collector's file is marked as applied once its rows are stored. The test of a bad row
  // checks the opposite: nothing stored, nothing marked.
  EXPECT_EQ(S(lector_->aplicados.join(",")), "colector-1.txt");
  // The new area is listed, and the shown one refreshed.
  EXPECT_TRUE(textos(f->cmbModulo()).contains(QStringLiteral("ESTANTE_2")));
  ASSERT_EQ(f->rpConteo()->topLevelItemCount(), 1);
  EXPECT_EQ(f->TotalPiezas(), m("3.5"));
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
}

// The first row is good and the second names S, which may not be counted. The good one must not be
// stored either, so the user can correct the file and load it again without counting A twice.
TEST_P(VentanaTomas, UnRenglonMaloDelColectorNoEscribeNadaYSeNombra) {
  lector_->filas = {{QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("P"), QStringLiteral("UND"), m("2")},
                    {QStringLiteral("S"), QStringLiteral("DEF"), QStringLiteral("P"), QStringLiteral("UND"), m("1")}};
  auto f = abrir();
  f->CargarDesdeDispositivo();
  EXPECT_EQ(S(foto()), "");
  EXPECT_TRUE(lector_->aplicados.isEmpty());
  // Rows are numbered from 1 in the message, and the item code follows in brackets.
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("Renglón 2 (S): El Item a agregar debe cumplir")));

  // Without a reader installed the load says so.
  e_.lector = std::make_shared<ServiciosLecturaConteo>();
  auto g = abrir();
  avisos_->limpiar();
  g->CargarDesdeDispositivo();
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("no está disponible en esta instalación.")));
}

TEST_P(VentanaTomas, LasAccionesDeLaHojaRecibenAreaYDeposito) {
  QStringList llamadas;
  e_.hoja.mostrar = [&](QWidget*) {
    llamadas << QStringLiteral("plantilla");
    return true;
  };
  e_.hoja.cargar = [&](QWidget*, const QString& ruta, const QString& a, const QString& d) {
    llamadas << ruta + QLatin1Char('@') + a + QLatin1Char('/') + d;
    return true;
  };
  archivoHoja_ = QStringLiteral("/tmp/conteo.xlsx");
  auto f = abrir();
  // Loading asks for the area first.
  avisos_->limpiar();
  f->AbrirHojaConteo(false);
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("Debe colocar primero un valor en el campo módulo")));
  EXPECT_TRUE(llamadas.isEmpty());
  // The template is asked for while no area is set, which proves that just loading needs one.
  opcion_ = 1;
  f->CargarExterna();
  area(*f, QStringLiteral("fondo"));
  f->cmbDeposito()->setCurrentText(QStringLiteral("TIENDA"));
  opcion_ = 2;
  f->CargarExterna();
  // 0 stands for a menu closed without a choice. It must call neither action, so the final list
  // holds two entries.
  opcion_ = 0;
  f->CargarExterna();
  EXPECT_EQ(S(llamadas.join(" ")), "plantilla /tmp/conteo.xlsx@FONDO/TIENDA");
}

TEST_P(VentanaTomas, LaHojaDeConteoSeEscribeYSeCargaUnaSolaVez) {
  QStringList abiertas;
  std::vector<qint32> permisos;
  // Here the window gets the real workbook actions, with two callbacks replaced: one records the
  // rights asked for and grants them, the other keeps the path of the workbook instead of opening
  // it.
  e_.hoja = frmTomasInventario::AccionesHoja::DeLaHojaDeConteo(
      &db_, QStringLiteral("DEF"), QStringLiteral("ANA"),
      [&](qint32 p) {
        permisos.push_back(p);
        return true;
      },
      [&](const QString& ruta) {
        abiertas << ruta;
        return true;
      });
  auto f = abrir();
  // The template, pre-filled with the countable items.
  avisos_->responder(vb::Yes);
  opcion_ = 1;
  f->CargarExterna();
  ASSERT_EQ(abiertas.size(), 1) << S(avisos_->ultima().texto);
  ASSERT_TRUE(QFile::exists(abiertas.first()));
  // Loaded back as the counters left it (no counts written): nothing is
  // stored, the file is registered, the caption comes back.
  area(*f, QStringLiteral("fondo"));
  archivoHoja_ = abiertas.first();
  opcion_ = 2;
  avisos_->limpiar();
  f->CargarExterna();
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("Operación realizada con éxito"))) << S(avisos_->ultima().texto);
  EXPECT_EQ(S(f->windowTitle()), "Tomas Parciales Inventario");
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioHojas")), 1);
  // The same file again is refused; a file that is no workbook too.
  avisos_->limpiar();
  // Path and menu choice are unchanged, so this repeats the load just done. The registered file
  // must be recognised, and the table stays at one row.
  f->CargarExterna();
  EXPECT_FALSE(avisos_->hubo(QStringLiteral("Operación realizada con éxito")));
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventarioHojas")), 1);
  // The name ends in .xlsx but the content is plain text, so the refusal has to come from reading
  // the file and not from its extension.
  const QString falso = abiertas.first() + QStringLiteral(".txt.xlsx");
  {
    // The inner block matters: leaving it destroys the QFile, which flushes and closes it before
    // the window reads the file.
    QFile t(falso);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("A,1\n");
  }
  archivoHoja_ = falso;
  avisos_->limpiar();
  f->CargarExterna();
  EXPECT_FALSE(avisos_->preguntas().empty());
  EXPECT_EQ(S(foto()), "");
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
  EXPECT_FALSE(permisos.empty());
  // This loop would pass on an empty list, which is why the list is first checked to hold
  // something.
  for (qint32 p : permisos) EXPECT_EQ(p, 20057);
  QFile::remove(falso);
  QFile::remove(abiertas.first());
}

TEST_P(VentanaTomas, ImprimirPideElAreaOTodas) {
  auto reportes = std::make_shared<ReportesTomas>(true);
  e_.reportes = reportes;
  {
    // No area yet: all of them, without asking.
    auto f = abrir();
    f->Imprimir();
    EXPECT_TRUE(opcionesPedidas_.isEmpty());
  }
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("FONDO", "DEF", "A"), m("1"), motivo), TomasInventario::Resultado::Guardado);
  auto f = abrir();
  area(*f, QStringLiteral("fondo"));
  // Runs "this area", "all areas" and a closed menu. With the earlier request made without an
  // area, that gives three reports and not four, as the choice 0 prints nothing.
  for (const qint32 o : {1, 2, 0}) {
    opcion_ = o;
    f->Imprimir();
  }
  EXPECT_EQ(S(opcionesPedidas_.first()), "Imprimir toma de inventario: Esta área física | Todas las áreas físicas");
  ASSERT_EQ(reportes->pedidos.size(), 3u);
  QStringList areas;
  for (const auto& p : reportes->pedidos) {
    EXPECT_EQ(p.Numero, 61);
    EXPECT_EQ(S(p.Titulo), "Tomas Parciales Inventario");
    EXPECT_TRUE(p.VistaPrevia);
    areas << p.Parametros.LeerCodigo(QStringLiteral("Area"));
    // A report of all areas has an empty Area or none at all, and no other parameter may travel
    // with the request.
    EXPECT_LE(p.Parametros.Nombres().size(), 1);
  }
  EXPECT_EQ(S(areas.join("|")), "|FONDO|");
  // Without the report service the window says so.
  e_.reportes = std::make_shared<ReportesTomas>(false);
  auto g = abrir();
  opcion_ = 2;
  avisos_->limpiar();
  g->Imprimir();
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("no está disponible en esta instalación.")));
}

// The dialog is still read after the click, so closing must hide it and not destroy it; the smart
// pointer remains its owner.
TEST_P(VentanaTomas, CerrarSoloOcultaLaVentana) {
  auto f = abrir();
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->result(), int(QDialog::Rejected));
}

// TEST_P bodies run just for the parameters a suite is instantiated with, so this line is what
// puts the tests above on the engines.
VELMORA_EN_CADA_MOTOR(VentanaTomas);

}  // namespace
