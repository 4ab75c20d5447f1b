// The department card driven as a user drives it: a new department typed in
// the code box, its tabs filled and saved; an existing one reloaded and
// saved again; the refusals that write nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "PruebaFichasDepartamentos.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "departamentos/AlmacenDepartamentos.h"
#include "departamentos/ui/frmDepartamentos.h"
#include "ui/CamposFormulario.h"

namespace {

class FichaDepartamentosPrueba : public PruebaFichasDepartamentos {
 protected:
  // The card open on a new code typed in its code box and accepted.
  void abrirNuevo(frmDepartamentos& f, const QString& codigo) {
    f.show();
    ASSERT_TRUE(f.LlenarCodigo());
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    mensajes_.responder(vb::Yes);
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
    ASSERT_TRUE(f.CampoMostrar());
    ASSERT_TRUE(f.Agregar());
  }
  void abrir(frmDepartamentos& f, const QString& codigo) {
    f.show();
    ASSERT_TRUE(f.LlenarCodigo());
    f.cmbCodigo()->setFocus();
    f.cmbCodigo()->setEditText(QString());
    QTest::keyClicks(f.cmbCodigo(), codigo);
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
    ASSERT_TRUE(f.CampoMostrar());
    ASSERT_FALSE(f.Agregar());
  }
  QString campo(const QString& c, const QString& dep) {
    return texto(QStringLiteral("SELECT %1 FROM Departamentos WHERE idDepartamento='%2'").arg(c, dep));
  }
};

TEST_P(FichaDepartamentosPrueba, UnDepartamentoNuevoSeLlenaYSeGuarda) {
  crearRoles({QStringLiteral("AYU"), QStringLiteral("TEC")});
  frmDepartamentos f;
  abrirNuevo(f, QStringLiteral("vinos"));
  EXPECT_EQ(f.txtDescripcion()->text(), QStringLiteral("VINOS"));
  EXPECT_EQ(f.cmbClase()->currentText(), QStringLiteral("DEF"));
  EXPECT_FALSE(f.chkRequiereSerial()->isChecked());
  EXPECT_EQ(f.txtDias(0)->text(), QStringLiteral("0"));
  EXPECT_EQ(f.cmbClasificacionIAL()->currentData().toInt(), 2);

  CamposFormulario::Valor_CampoMoneda(f.txtArancel(), *Monto::leerInvariante(u"12.5"));
  CamposFormulario::Valor_CampoMoneda(f.txtPctImp(), *Monto::leerInvariante(u"1.5"));
  f.cmbTipoAlicuota()->setCurrentIndex(1);
  f.chk(3)->setChecked(true);
  EXPECT_FALSE(f.pbOpcionesServicio()->isHidden());
  f.cmbModoServicio()->setCurrentIndex(2);
  EXPECT_FALSE(f.txtServidores()->isEnabled());
  EXPECT_EQ(f.txtServidores()->text(), QStringLiteral("1"));
  ASSERT_EQ(f.lServicioRol()->count(), 2);
  f.lServicioRol()->item(1)->setCheckState(Qt::Checked);
  f.chk(18)->setChecked(true);
  f.chk(19)->setChecked(true);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);

  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_NE(f.cmbCodigo()->findText(QStringLiteral("VINOS")), -1);
  EXPECT_DOUBLE_EQ(decimal(QStringLiteral("SELECT TasaArancelActual FROM Departamentos WHERE idDepartamento='VINOS'")),
                   0.125);
  EXPECT_DOUBLE_EQ(decimal(QStringLiteral("SELECT PorcentajeImpuestoMunicipal FROM DepartamentosCompanias WHERE "
                                          "idCompania='C1' AND idSedeCompania='S1' AND idDepartamento='VINOS'")),
                   0.015);
  EXPECT_EQ(campo(QStringLiteral("ClaseI"), QStringLiteral("VINOS")).toInt(), 1);
  EXPECT_EQ(campo(QStringLiteral("EsServicio"), QStringLiteral("VINOS")).toInt(), 1);
  EXPECT_EQ(campo(QStringLiteral("ServicioModo"), QStringLiteral("VINOS")).toInt(), 2);
  EXPECT_EQ(campo(QStringLiteral("AplicaCapasPerecedero"), QStringLiteral("VINOS")).toInt(), 1);
  EXPECT_EQ(columna(QStringLiteral("SELECT idRol FROM DepartamentosRoles WHERE idDepartamento='VINOS'")),
            QStringList{QStringLiteral("TEC")});

  // Loaded again, it shows what was stored; saved again, the role stays.
  mensajes_.limpiar();
  abrir(f, QStringLiteral("VINOS"));
  EXPECT_EQ(CamposFormulario::textoDe(f.txtArancel()).remove(QRegularExpression(QStringLiteral("[.,]"))),
            QStringLiteral("1250"));
  EXPECT_TRUE(f.chk(19)->isChecked());
  EXPECT_EQ(f.lServicioRol()->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(f.lServicioRol()->item(0)->checkState(), Qt::Unchecked);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  EXPECT_EQ(columna(QStringLiteral("SELECT idRol FROM DepartamentosRoles WHERE idDepartamento='VINOS'")),
            QStringList{QStringLiteral("TEC")});
}

// After a save the code box holds the saved code chosen, so the next code
// typed replaces it ("VIV" then "ELE" gives "ELE", never "VIVELE").
TEST_P(FichaDepartamentosPrueba, TrasGuardarElCodigoSiguienteReemplazaAlGuardado) {
  frmDepartamentos f;
  f.activateWindow();
  abrirNuevo(f, QStringLiteral("viv"));
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  ASSERT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
  ASSERT_FALSE(f.CampoMostrar());
  EXPECT_EQ(f.cmbCodigo()->lineEdit()->selectedText(), QStringLiteral("VIV"));
  QTest::keyClicks(f.cmbCodigo(), QStringLiteral("ele"));
  EXPECT_EQ(f.cmbCodigo()->currentText().toUpper(), QStringLiteral("ELE"));
}

// A company of each country is offered its own classes, and a class the
// company has no active rate for (the third one in the countries whose
// wizard proposes none) is saved only when the question is answered Sí: its
// items would have no price at the till.
TEST_P(FichaDepartamentosPrueba, LasClasesSonLasDelPaisYUnaSinTasaSePregunta) {
  struct ClasesPais {
    const char* pais;
    QStringList nombres;
    bool terceraSinTasa;
  };
  const std::vector<ClasesPais> casos = {
      {"ve", {"General", "Reducida", "General más adicional"}, true},
      {"do", {"Tasa General", "Tasa Reducida", "Tasa Adicional"}, true},
      {"mx", {"Tasa General", "Tasa Región Fronteriza", "Tasa Cero"}, false},
      {"co", {"Tarifa General", "Tarifa Diferencial", "Tarifa Adicional"}, true},
      {"pa", {"Tarifa General", "Tarifa Licores y Hospedaje", "Tarifa Tabaco"}, false},
  };
  for (const ClasesPais& c : casos) {
    SCOPED_TRACE(c.pais);
    compania_.pais = QString::fromLatin1(c.pais);
    sql(QStringLiteral("DELETE FROM Impuestos"));
    ASSERT_TRUE(ImpuestosPrimeraCompania::RegistrarPropuestas(db_, compania_.pais));
    frmDepartamentos f;
    QStringList nombres;
    for (int i = 0; i < f.cmbTipoAlicuota()->count(); ++i) nombres << f.cmbTipoAlicuota()->itemText(i);
    EXPECT_EQ(nombres, c.nombres);

    const QString codigo = QStringLiteral("D") + compania_.pais.toUpper();
    mensajes_.limpiar();
    abrirNuevo(f, codigo);
    f.cmbTipoAlicuota()->setCurrentIndex(2);
    mensajes_.responder(vb::No);
    QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
    EXPECT_EQ(hubo(QStringLiteral("no tiene ninguna tasa")), c.terceraSinTasa);
    EXPECT_EQ(hubo(QStringLiteral("Cambios guardados con éxito")), !c.terceraSinTasa);
    if (c.terceraSinTasa) {
      EXPECT_TRUE(f.CampoMostrar());
      EXPECT_EQ(campo(QStringLiteral("COUNT(*)"), codigo).toInt(), 0);
      // Answered Sí, the department is saved in that class.
      mensajes_.limpiar();
      mensajes_.responder(vb::Yes);
      QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
      EXPECT_TRUE(hubo(QStringLiteral("Cambios guardados con éxito")));
    }
    EXPECT_EQ(campo(QStringLiteral("ClaseI"), codigo).toInt(), 2);
  }
}

// A company of each country, with the rates its first-company wizard gives
// it: the tax tab speaks of a rate in the country's word, and offers only
// the classes the company has a rate for; a department stored in another
// class still shows it.
TEST_P(FichaDepartamentosPrueba, SoloSeOfrecenLasClasesConTasaEnLasPalabrasDelPais) {
  struct Caso {
    const char* pais;
    const char* palabra;
    bool ofrecidas[3];
  };
  const Caso casos[] = {
      {"ve", "alícuota", {true, true, false}}, {"do", "tasa", {true, true, false}},
      {"mx", "tasa", {true, true, true}},      {"co", "tarifa", {true, true, false}},
      {"pa", "tarifa", {true, true, true}},
  };
  auto ofrecida = [](QComboBox* lista, int clase) {
    return (lista->model()->flags(lista->model()->index(clase, 0)) & Qt::ItemIsEnabled) != 0;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pais);
    compania_.pais = QString::fromLatin1(c.pais);
    sql(QStringLiteral("DELETE FROM Impuestos"));
    ASSERT_TRUE(ImpuestosPrimeraCompania::RegistrarPropuestas(db_, compania_.pais));
    const QString palabra = QString::fromUtf8(c.palabra);
    {
      frmDepartamentos f;
      abrirNuevo(f, QStringLiteral("N") + compania_.pais.toUpper());
      EXPECT_TRUE(f.lblTipoAlicuota()->text().startsWith(QStringLiteral("Tipo ") + palabra + u' '))
          << f.lblTipoAlicuota()->text().toStdString();
      bool nota = false;
      for (const QLabel* l : f.findChildren<QLabel*>())
        nota = nota || l->text() == QStringLiteral("Los items de este departamento estarán sujetos a esta ") + palabra +
                                        QStringLiteral(" en la compra y en la venta");
      EXPECT_TRUE(nota);
      for (int clase = 0; clase < 3; ++clase) EXPECT_EQ(ofrecida(f.cmbTipoAlicuota(), clase), c.ofrecidas[clase]) << clase;
    }
    if (c.ofrecidas[2]) continue;
    // A department stored in the third class before shows it.
    const QString codigo = QStringLiteral("T") + compania_.pais.toUpper();
    {
      frmDepartamentos f;
      abrirNuevo(f, codigo);
      f.cmbTipoAlicuota()->setCurrentIndex(2);
      mensajes_.responder(vb::Yes);
      QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
    }
    ASSERT_EQ(campo(QStringLiteral("ClaseI"), codigo).toInt(), 2);
    frmDepartamentos f;
    abrir(f, codigo);
    EXPECT_EQ(f.cmbTipoAlicuota()->currentIndex(), 2);
    EXPECT_TRUE(ofrecida(f.cmbTipoAlicuota(), 2));
  }
}

TEST_P(FichaDepartamentosPrueba, LasNegativasNoEscribenNada) {
  frmDepartamentos f;
  abrir(f, QStringLiteral("DEF"));
  const QString antes = campo(QStringLiteral("Descripcion"), QStringLiteral("DEF"));

  // Serials together with lots.
  f.txtDescripcion()->setText(QStringLiteral("otro"));
  f.chkRequiereSerial()->setChecked(true);
  f.chk(18)->setChecked(true);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("Inventario por Capas")));
  EXPECT_TRUE(f.CampoMostrar());
  f.chk(18)->setChecked(false);

  // A number box that does not hold a number never reaches the statement.
  mensajes_.limpiar();
  f.txtDias(1)->setText(QStringLiteral("1; DROP TABLE Items"));
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(f.TabServicio()->currentIndex(), 2);
  f.txtDias(1)->setText(QStringLiteral("7"));

  // A service department that requires serials asks first; Cancel keeps it
  // from being a service.
  mensajes_.limpiar();
  f.chk(3)->setChecked(true);
  mensajes_.responder(vb::Cancel);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("No requiere Seriales (Forzar)")));
  EXPECT_FALSE(f.chk(3)->isChecked());
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(campo(QStringLiteral("Descripcion"), QStringLiteral("DEF")), antes);

  // A service department whose card-fee share is negative is refused with
  // its reason, even while its tab is not the one shown.
  mensajes_.limpiar();
  f.chkRequiereSerial()->setChecked(false);
  f.chk(3)->setChecked(true);
  f.txtMonto(0)->setText(QStringLiteral("50"));
  f.txtMonto(1)->setText(QStringLiteral("-5"));
  f.TabServicio()->setCurrentIndex(0);
  QTest::mouseClick(f.bGuardar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("El deducible por pago con TDC debe estar entre 0 y 100.")));
  EXPECT_FALSE(hubo(QStringLiteral("Cambios guardados")));
  EXPECT_EQ(campo(QStringLiteral("Descripcion"), QStringLiteral("DEF")), antes);
  // Deleting "DEF" is refused.
  mensajes_.limpiar();
  QTest::mouseClick(f.bEliminar(), Qt::LeftButton);
  EXPECT_TRUE(hubo(QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM Departamentos WHERE idDepartamento='DEF'")), 1);
}

TEST_P(FichaDepartamentosPrueba, SinDerechoDeEdicionSoloSeMira) {
  seguridad_.permisos.remove(20006);
  frmDepartamentos f;
  abrir(f, QStringLiteral("DEF"));
  EXPECT_TRUE(f.txtDescripcion()->isReadOnly());
  EXPECT_FALSE(f.bGuardar()->isEnabled());
  EXPECT_FALSE(f.TabServicio()->widget(0)->isEnabled());
}

VELMORA_EN_CADA_MOTOR(FichaDepartamentosPrueba);

}  // namespace
