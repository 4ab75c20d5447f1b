// The branch editor driven as a user drives it: the first branch proposed
// as "DEF" and categorised, the next ones numbered from the first gap, the
// division chosen list by list, the stored names of a vanished level kept,
// and what it refuses told without writing anything.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "../PruebaSedes.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "nucleo/Core.h"
#include "sedes/ui/frmEstadoMunParroquia.h"

namespace {

using F = frmEstadoMunParroquia;

// The company of the session, of the country given.
class CompaniaDelPais : public ServiciosCompania {
 public:
  // Only the country is filled in; the other company data keep their defaults.
  explicit CompaniaDelPais(const char* pais) { datos_.idPais = QString::fromLatin1(pais); }
  typeDatosCompania DatosCompania() const override { return datos_; }

 private:
  typeDatosCompania datos_;
};

// Each test builds the editor, calls PrepararForm with a customer and a branch code (an empty code
// means a new branch), changes the fields, calls GuardarSede and reads the tables back.
// ClaveDevuelta gives the saved code after a success and stays empty after a refusal or a failure.
// C1 starts without branches here, so a test that needs one inserts it first. The window is never
// shown: saving is called directly and not through its button.
class EditorSedePrueba : public PruebaSedes {
 protected:
  void SetUp() override {
    PruebaSedes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaSedes::TearDown();
  }
  // Picks the entry of a list as a user does, which refills the level below.
  static void elegir(F& f, int nivel, const QString& codigo) {
    QComboBox* c = f.l(nivel);
    // Entries are found by the code they carry, not by the name shown. A missing code gives -1,
    // which the check below catches.
    const int i = c->findData(codigo);
    ASSERT_GE(i, 0) << codigo.toStdString();
    c->setCurrentIndex(i);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand. Without it the level below would not be refilled.
    emit c->activated(i);
  }
  QString direccion(const char* columna, const char* sede = "DEF") {
    return texto(QStringLiteral("SELECT %1 FROM ClientesSedesDirecciones WHERE idCliente = 'C1' AND idSede = '%2'")
                     .arg(QString::fromLatin1(columna), QString::fromLatin1(sede)));
  }
  int sedes() { return cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1'")); }
};

TEST_P(EditorSedePrueba, LaPrimeraSedeEsLaPrincipalCategorizada) {
  F f;
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("C1"), QString()));
  EXPECT_TRUE(f.Agregar());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Nueva sede para el cliente C1"));
  EXPECT_EQ(f.cmbCodigo()->currentText(), QStringLiteral("DEF"));
  EXPECT_TRUE(f.cmbCodigo()->lineEdit()->isReadOnly());
  EXPECT_TRUE(f.chkIncluirDireccion()->isChecked());
  // The window is not shown, so isVisible would be false for any of its fields. isVisibleTo tells
  // whether the field would appear if the window did.
  EXPECT_TRUE(f.l(F::kEstado)->isVisibleTo(&f));
  EXPECT_TRUE(f.cmbRuta()->isVisibleTo(&f));
  EXPECT_EQ(f.cmbC()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(f.cmbRuta()->currentText(), QStringLiteral("DEF"));

  f.txtDireccion()->setText(QStringLiteral("av 5 de julio"));
  f.txtCampo(0)->setText(QStringLiteral("0261-7"));
  // The levels are chosen from the top down, because each choice fills the list the next one picks
  // from.
  elegir(f, F::kPais, QStringLiteral("XX"));
  // The principal state first.
  ASSERT_GE(f.l(F::kEstado)->count(), 2);
  EXPECT_EQ(f.l(F::kEstado)->itemText(0), QStringLiteral("ZULIA"));
  elegir(f, F::kEstado, QStringLiteral("Z"));
  // M3 has no parishes, so the list below it must come out empty. Going on to M1 then shows that
  // it fills again.
  elegir(f, F::kMunicipio, QStringLiteral("M3"));
  EXPECT_EQ(f.l(F::kParroquia)->count(), 0);
  elegir(f, F::kMunicipio, QStringLiteral("M1"));
  elegir(f, F::kParroquia, QStringLiteral("P1"));
  elegir(f, F::kComunidad, QStringLiteral("C1"));
  // A route that is not in the table may be typed. It is stored in upper case with the blank
  // turned into an underscore: "ruta uno" becomes RUTA_UNO.
  f.cmbRuta()->setEditText(QStringLiteral("ruta uno"));
  ASSERT_TRUE(f.GuardarSede());
  EXPECT_EQ(f.ClaveDevuelta(), QStringLiteral("DEF"));
  EXPECT_EQ(entero(QStringLiteral("SELECT EsPrincipal FROM ClientesSedes WHERE idCliente = 'C1' AND idSede = 'DEF'")),
            1);
  EXPECT_EQ(direccion("idRuta"), QStringLiteral("RUTA_UNO"));
  EXPECT_EQ(direccion("idComunidad"), QStringLiteral("C1"));
  EXPECT_EQ(direccion("NombreComunidad"), QStringLiteral("DELICIAS (4001)"));
  EXPECT_EQ(direccion("NombrePais"), QStringLiteral("PRUEBALANDIA"));
  // Saving the main branch also rewrites the customer's own address: the street in upper case,
  // then community, parish, municipality and state, without the country. The phone is copied to
  // the customer as well.
  EXPECT_EQ(texto(QStringLiteral("SELECT Direccion FROM Clientes WHERE idCliente = 'C1'")),
            QStringLiteral("AV 5 DE JULIO DELICIAS (4001) OLEGARIO MARACAIBO ZULIA"));
  EXPECT_EQ(texto(QStringLiteral("SELECT Telefonos FROM Clientes WHERE idCliente = 'C1'")), QStringLiteral("0261-7"));
}

TEST_P(EditorSedePrueba, LasSiguientesSeNumeranDesdeElPrimerHueco) {
  // Codes DEF and 000002S are taken, so the gap at number 1 is proposed before number 3.
  sql(
      QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, EsPrincipal) VALUES ('C1', 'DEF', 1), "
                     "('C1', '000002S', 0)"));
  {
    F f;
    ASSERT_TRUE(f.PrepararForm(QStringLiteral("C1"), QString()));
    EXPECT_EQ(f.cmbCodigo()->currentText(), QStringLiteral("000001S"));
    EXPECT_FALSE(f.cmbCodigo()->lineEdit()->isReadOnly());
    EXPECT_FALSE(f.chkIncluirDireccion()->isChecked());
    EXPECT_FALSE(f.l(F::kEstado)->isVisibleTo(&f));
    // The proposal may be overwritten; the code is normalised and cut.
    f.cmbCodigo()->setEditText(QStringLiteral("sede del norte lejano"));
    f.txtDireccion()->setText(QStringLiteral("calle 1"));
    ASSERT_TRUE(f.GuardarSede());
    // "sede del norte lejano" becomes SEDE_DEL_NORTE_LEJANO and is cut to twelve characters, which
    // leaves SEDE_DEL_NOR.
    EXPECT_EQ(f.ClaveDevuelta(), QStringLiteral("SEDE_DEL_NOR"));
  }
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'C1' AND idSede = 'SEDE_DEL_NOR'")), 1);
  // Not categorised, yet its route is known from now on.
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedesDirecciones WHERE idCliente = 'C1'")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("RutasVenta WHERE idRuta = 'DEF'")), 1);

  F g;
  ASSERT_TRUE(g.PrepararForm(QStringLiteral("C1"), QString()));
  // The branch just saved took a code of its own, so number 1 is still free and is proposed again.
  EXPECT_EQ(g.cmbCodigo()->currentText(), QStringLiteral("000001S"));
  // Typed in lower case, the code is normalised before the duplicate check and so meets the stored
  // 000002S.
  g.cmbCodigo()->setEditText(QStringLiteral("000002s"));
  g.txtDireccion()->setText(QStringLiteral("calle 2"));
  mensajes_.limpiar();
  EXPECT_FALSE(g.GuardarSede());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("Ya existe una sede bajo este código: 000002S. Favor introduzca otro código"));
  // DEF, 000002S and SEDE_DEL_NOR; the refused branch added nothing.
  EXPECT_EQ(sedes(), 3);
}

TEST_P(EditorSedePrueba, LosNombresDeUnNivelDesaparecidoSeMuestranYSeConservan) {
  sql(
      QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Direccion, idZona) VALUES ('C1', 'S1', 'CALLE', "
                     "'NORTE')"));
  sql(QStringLiteral("INSERT INTO RutasVenta (idRuta) VALUES ('R1')"));
  // State Q and municipality Q1 are no longer in the lists, so their names survive only in this
  // row.
  sql(
      QStringLiteral("INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idRuta, idPais, idEstado, idMunicipio, "
                     "NombreEstado, NombreMunicipio, NombrePais) VALUES ('C1', 'S1', 'R1', 'XX', 'Q', 'Q1', "
                     "'ESTADO VIEJO', 'MUNICIPIO VIEJO', 'PRUEBALANDIA')"));
  F f;
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("C1"), QStringLiteral("S1")));
  EXPECT_FALSE(f.Agregar());
  // The code of a stored branch cannot be edited.
  EXPECT_FALSE(f.cmbCodigo()->isEnabled());
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Sede S1 del cliente C1"));
  EXPECT_TRUE(f.chkIncluirDireccion()->isChecked());
  EXPECT_EQ(f.cmbC()->currentText(), QStringLiteral("NORTE"));
  EXPECT_EQ(f.cmbRuta()->currentText(), QStringLiteral("R1"));
  EXPECT_EQ(f.CodigoElegido(F::kPais), QStringLiteral("XX"));
  EXPECT_EQ(f.l(F::kEstado)->currentText(), QStringLiteral("ESTADO VIEJO"));
  EXPECT_EQ(f.l(F::kMunicipio)->currentText(), QStringLiteral("MUNICIPIO VIEJO"));
  // The old name is shown as plain text with no list entry behind it, so no code is chosen. Saving
  // therefore has to carry the stored code and name over, or changing just the reference would
  // erase them.
  EXPECT_TRUE(f.CodigoElegido(F::kEstado).isEmpty());

  f.txtReferencia()->setText(QStringLiteral("nueva referencia"));
  ASSERT_TRUE(f.GuardarSede());
  EXPECT_EQ(direccion("idEstado", "S1"), QStringLiteral("Q"));
  EXPECT_EQ(direccion("NombreEstado", "S1"), QStringLiteral("ESTADO VIEJO"));
  EXPECT_EQ(direccion("idMunicipio", "S1"), QStringLiteral("Q1"));
  EXPECT_EQ(direccion("NombreMunicipio", "S1"), QStringLiteral("MUNICIPIO VIEJO"));
  EXPECT_EQ(texto(QStringLiteral("SELECT Referencia FROM ClientesSedes WHERE idCliente = 'C1' AND idSede = 'S1'")),
            QStringLiteral("NUEVA REFERENCIA"));

  // Choosing another state replaces the stored one and empties the rest.
  F g;
  ASSERT_TRUE(g.PrepararForm(QStringLiteral("C1"), QStringLiteral("S1")));
  // Q1 belonged to state Q, so once A is chosen both its code and its name must go.
  elegir(g, F::kEstado, QStringLiteral("A"));
  ASSERT_TRUE(g.GuardarSede());
  EXPECT_EQ(direccion("idEstado", "S1"), QStringLiteral("A"));
  // isNull tells a column emptied to NULL from one that holds an empty string.
  EXPECT_TRUE(valor(QStringLiteral("SELECT idMunicipio FROM ClientesSedesDirecciones WHERE idSede = 'S1'")).isNull());
  EXPECT_TRUE(
      valor(QStringLiteral("SELECT NombreMunicipio FROM ClientesSedesDirecciones WHERE idSede = 'S1'")).isNull());
}

TEST_P(EditorSedePrueba, LoQueRechazaSeDiceYNoEscribeNada) {
  sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, EsPrincipal) VALUES ('C1', 'DEF', 1)"));
  // Each case spoils one field of a form that could otherwise be saved, so the refusal can come
  // only from that field. The lambdas capture nothing, which lets them be stored as plain function
  // pointers.
  const struct Caso {
    const char* nombre;
    void (*preparar)(F&);
    const char* mensaje;  // empty: a balloon at the field, no message box
  } casos[] = {
      {"zona desconocida", [](F& f) { f.cmbC()->setEditText(QStringLiteral("marte")); }, "No existe la zona MARTE"},
      {"ruta vaciada", [](F& f) { f.cmbRuta()->setEditText(QStringLiteral("  ")); }, "ruta"},
      {"sin direccion", [](F& f) { f.txtDireccion()->setText(QStringLiteral("   ")); }, ""},
      {"ruta vacia categorizada",
       [](F& f) {
         // DEF exists, so a new branch starts with this box unticked and one click ticks it. A
         // blank route is then told by a balloon, while without the tick it is told by a message
         // box.
         f.chkIncluirDireccion()->click();
         f.cmbRuta()->setEditText(QString());
       },
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    F f;
    ASSERT_TRUE(f.PrepararForm(QStringLiteral("C1"), QString()));
    // Filled before the case is applied, so that the case without an address can blank it again.
    f.txtDireccion()->setText(QStringLiteral("calle"));
    c.preparar(f);
    mensajes_.limpiar();
    EXPECT_FALSE(f.GuardarSede());
    EXPECT_TRUE(f.ClaveDevuelta().isEmpty());
    if (*c.mensaje) {
      ASSERT_FALSE(mensajes_.preguntas().empty());
      // Only a fragment is compared, which lets the route case look for just the word "ruta".
      EXPECT_TRUE(mensajes_.ultima().texto.contains(QString::fromUtf8(c.mensaje)))
          << mensajes_.ultima().texto.toStdString();
    } else {
      EXPECT_TRUE(mensajes_.preguntas().empty());
    }
    EXPECT_EQ(sedes(), 1);
    // Saving a branch also adds an unknown route, so an empty route table shows that the refusal
    // came before any write.
    EXPECT_EQ(cuantos(QStringLiteral("RutasVenta")), 0);
  }
}

TEST_P(EditorSedePrueba, UnaFallaAlGuardarSeDiceTrasDeshacerYLaVentanaSigue) {
  // The first branch is categorised, so saving it reaches the address table and fails there. The
  // branch and route rows must then be gone too, whatever had been written by that point.
  fallar(QStringLiteral("INSERT"), QStringLiteral("ClientesSedesDirecciones"));
  F f;
  ASSERT_TRUE(f.PrepararForm(QStringLiteral("C1"), QString()));
  f.txtDireccion()->setText(QStringLiteral("calle"));
  mensajes_.limpiar();
  EXPECT_FALSE(f.GuardarSede());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  EXPECT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(f.Agregar());
  EXPECT_TRUE(f.ClaveDevuelta().isEmpty());
  EXPECT_EQ(f.txtDireccion()->text(), QStringLiteral("CALLE"));
  EXPECT_EQ(sedes(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("RutasVenta")), 0);
  sinFalla(QStringLiteral("ClientesSedesDirecciones"));
  // The same window saves once the trigger is gone, without being prepared again: the failed
  // attempt kept both its fields and its adding mode.
  EXPECT_TRUE(f.GuardarSede());
  EXPECT_EQ(sedes(), 1);
}

TEST_P(EditorSedePrueba, UnaSedeQueYaNoExisteNoSeAbre) {
  F f;
  // A code that is not found is refused and does not fall back to adding a new branch.
  EXPECT_FALSE(f.PrepararForm(QStringLiteral("C1"), QStringLiteral("NOHAY")));
}

TEST_P(EditorSedePrueba, ElPaisDeLaCompaniaVienePuestoYMexicoNombraSusNiveles) {
  // The company's country is matched without regard to case, so "mx" selects MX and its own level
  // names. ZZ matches nothing, which leaves no country chosen, no states and the usual labels.
  const struct {
    const char* pais;
    const char* elegido;  // the company's country as the country list holds it, empty when it holds none
    int estados;
    const char* parroquia;
    const char* comunidad;
    const char* direccion;
  } casos[] = {
      {"XX", "XX", 2, "Parroquia:", "Comunidad:", "Dirección:"},
      // The shipped states of Mexico.
      {"mx", "MX", 32, "Localidad:", "Colonia:", "Calle / Avenida:"},
      {"ZZ", "", 0, "Parroquia:", "Comunidad:", "Dirección:"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    CompaniaDelPais compania(c.pais);
    // Lent before the editor is built, because the constructor alone reads the country:
    // PrepararForm is not called in this test.
    PrestarServicio<ServiciosCompania>(&compania);
    {
      // The inner block destroys the editor while the company service is still lent.
      F f;
      EXPECT_EQ(f.CodigoElegido(F::kPais), QString::fromLatin1(c.elegido));
      EXPECT_EQ(f.l(F::kEstado)->count(), c.estados);
      EXPECT_EQ(f.Label1(F::kParroquia)->text(), QString::fromUtf8(c.parroquia));
      EXPECT_EQ(f.Label1(F::kComunidad)->text(), QString::fromUtf8(c.comunidad));
      EXPECT_EQ(f.lblDireccion()->text(), QString::fromUtf8(c.direccion));
    }
    // The registry was given the address of a local object, so it is withdrawn before the loop
    // iteration ends. The checks above are EXPECTs, which do not return, so this line is reached
    // even when one of them fails.
    RegistroServicios::Retirar<ServiciosCompania>();
  }
}

VELMORA_EN_CADA_MOTOR(EditorSedePrueba);

}  // namespace
