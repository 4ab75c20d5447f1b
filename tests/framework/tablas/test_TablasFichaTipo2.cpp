// Every table of the code-table card through the card itself, on each
// engine: a new record refused while invalid, then stored; loaded back
// into the same fields; changed; deleted. Each table joins with rows of
// field values named by the controls' object names:
//   text box: its text (an amount box: the amount with a point); drop-down list: the entry's text ("" selects
//   nothing); check box: "1" or "0"; marked list: the marked codes joined
//   by ",".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <map>
#include <vector>

#include "PruebaFichaTipo2.h"
#include "tablas/ui/PanelFichaTipo2.h"

namespace {

using Campos = std::map<QString, QString>;

struct CasoTabla {
  const char* nombre;
  qint32 ficha;
  QString codigo;       // as typed; the stored key is codigoGuardado
  QString codigoGuardado;
  Campos validos;
  Campos invalidos;     // laid over validos: the save must store nothing
  QString columnas;     // the stored row's columns, read by the key
  QString esperado;
  Campos cambios;       // laid over validos for the update
  QString esperadoCambio;
};

void poner(PanelFichaTipo2* panel, const Campos& campos) {
  for (const auto& [nombre, valor] : campos) {
    QWidget* w = panel->findChild<QWidget*>(nombre);
    ASSERT_NE(w, nullptr) << nombre.toStdString();
    if (auto* le = qobject_cast<QLineEdit*>(w)) {
      // An amount box takes the amount written with a point.
      if (le->property(CamposFormulario::kDataField).isValid())
        CamposFormulario::Valor_CampoMoneda(le, Monto::leerInvariante(valor).value_or(Monto()));
      else
        le->setText(valor);
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
      cb->setCurrentIndex(valor.isEmpty() ? -1 : cb->findText(valor, Qt::MatchFixedString));
      ASSERT_TRUE(valor.isEmpty() || cb->currentIndex() >= 0) << nombre.toStdString() << " " << valor.toStdString();
    } else if (auto* ch = qobject_cast<QCheckBox*>(w)) {
      if (ch->isChecked() != (valor == QLatin1String("1"))) ch->click();
    } else if (auto* li = qobject_cast<QListWidget*>(w)) {
      const QStringList marcar = valor.split(QLatin1Char(','), Qt::SkipEmptyParts);
      for (int i = 0; i < li->count(); ++i)
        li->item(i)->setCheckState(marcar.contains(li->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    }
  }
}

QString leer(QWidget* w) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) return le->text();
  if (auto* cb = qobject_cast<QComboBox*>(w)) return cb->currentIndex() < 0 ? QString() : cb->currentText();
  if (auto* ch = qobject_cast<QCheckBox*>(w)) return ch->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  if (auto* li = qobject_cast<QListWidget*>(w)) {
    QStringList r;
    for (int i = 0; i < li->count(); ++i)
      if (li->item(i)->checkState() == Qt::Checked) r << li->item(i)->text();
    return r.join(QLatin1Char(','));
  }
  return {};
}

Campos sobre(Campos base, const Campos& encima) {
  for (const auto& [k, v] : encima) base[k] = v;
  return base;
}

const std::vector<CasoTabla>& casos() {
  static const std::vector<CasoTabla> c = {
      {"FormaDivisaSinRequisitos", 95, "zel", "ZEL",
       {{"txtD11", "ZELLE"}, {"chkC022", "0"}, {"chkC023", "0"}, {"chkC024", "0"}, {"chkC025", "1"}, {"cmbC012", "USD"}},
       {{"txtD11", ""}},
       "Descripcion, RequiereNumero, RequiereBanco, UtilizaPunto, MonedaExtranjera, PermiteVuelto",
       "ZELLE|0|0|0|USD|1",
       {{"chkC022", "1"}},
       "ZELLE|1|0|0|USD|0"},
      {"FormaMonedaLocalEsComoNinguna", 95, "trf", "TRF",
       {{"txtD11", "TRANSFERENCIA"}, {"chkC023", "1"}, {"chkC024", "1"}, {"chkC025", "0"}},
       {{"txtD11", ""}},
       "Descripcion, RequiereNumero, RequiereBanco, UtilizaPunto, MonedaExtranjera, PermiteVuelto",
       "TRANSFERENCIA|0|0|1|NULL|0",
       {{"chkC024", "0"}, {"chkC023", "1"}, {"chkC025", "1"}, {"cmbC012", ""}},
       "TRANSFERENCIA|0|1|0|NULL|0"},
      {"PuntoConTarjetaYRetencion", 59, "pos 1", "POS 1",
       {{"txtCO0", "verifone"}, {"cmbC00", "TCREDITO"}, {"cmbC01", "VISA"}, {"cmbC02", "CB1"}, {"cmbC03", "48 Horas"},
        {"txtCO1", "2.5"}, {"chkC013", "1"}, {"chkC00", "1"}},
       {{"txtCO0", ""}},
       "Activo, DescripcionMaquina, idFormaDePago, idTarjeta, idCBDestino, HorasDisponibleCuenta, Comision, "
       "PctRetencionISLR, RetISLRConcepto, RetISLRPersoneria, RetISLRDomicilio",
       "1|VERIFONE|TCREDITO|VISA|CB1|48|0.025|0|TDC|1|0",
       {{"cmbC00", "TDEBITO"}, {"chkC013", "0"}, {"chkC00", "0"}, {"cmbC03", "Inmediata"}},
       "0|VERIFONE|TDEBITO|NULL|CB1|0|0.025|0|NULL|NULL|NULL"},
      {"CajaLimitadaAFormasYPuntos", 69, "caja 1", "CAJA_1",
       {{"txtD1", "caja principal"}, {"cmbCuentaBanco", "CB2"}, {"liMediosPago", "CHQ,TCREDITO"}},
       {},
       "Descripcion, CuentaBancariaEfectivo, RecibeEfectivo, (SELECT COUNT(*) FROM CajasFormasDePago F WHERE "
       "F.idCaja = Cajas.idCaja)",
       "CAJA PRINCIPAL|CB2|0|2",
       {{"cmbCuentaBanco", "(Preguntar en el cierre)"}, {"liMediosPago", "EFECTIVO,CHQ"}},
       "CAJA PRINCIPAL|NULL|1|2"},
      {"CajaSinLimitesRecibeEfectivo", 69, "c2", "C2",
       {{"txtD1", "BARRA"}, {"liMediosPago", ""}},
       {},
       "Descripcion, CuentaBancariaEfectivo, RecibeEfectivo, (SELECT COUNT(*) FROM CajasFormasDePago F WHERE "
       "F.idCaja = Cajas.idCaja)",
       "BARRA|NULL|1|0",
       {{"liMediosPago", "TDEBITO"}},
       "BARRA|NULL|0|1"},
  };
  return c;
}

class TablasFichaTipo2 : public PruebaFichaTipo2 {
 protected:
  QString guardado(const frmFichasTipo2& f, const CasoTabla& c) {
    return fila(QStringLiteral("SELECT ") + c.columnas + QStringLiteral(" FROM ") + f.Configuracion().Tabla +
                QStringLiteral(" WHERE ") + f.Configuracion().CampoClave + QStringLiteral(" = '") + c.codigoGuardado +
                QStringLiteral("'"));
  }
};

TEST_P(TablasFichaTipo2, CadaTablaSeAgregaCargaCambiaYElimina) {
  for (const CasoTabla& c : casos()) {
    SCOPED_TRACE(c.nombre);
    auto f = abrir(c.ficha);
    ASSERT_NE(f->Panel(), nullptr);
    ASSERT_TRUE(f->LlenarCodigo());
    PanelFichaTipo2* panel = f->Panel();

    f->bNuevo_Click();
    ASSERT_TRUE(f->Agregar());
    f->cmbCodigo()->setEditText(c.codigo);
    if (!c.invalidos.empty()) {
      poner(panel, sobre(c.validos, c.invalidos));
      f->bGuardar_Click();
      EXPECT_EQ(guardado(*f, c), QString()) << "an invalid record was stored";
      EXPECT_TRUE(f->Agregar());
    }
    poner(panel, c.validos);
    mensajes_.limpiar();
    f->bGuardar_Click();
    EXPECT_EQ(guardado(*f, c), c.esperado);
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Cambios guardados con éxito"));

    // Saved, it is the last code of the list and shown again as stored.
    ASSERT_GT(f->cmbCodigos()->count(), 0);
    EXPECT_EQ(f->cmbCodigos()->item(f->cmbCodigos()->count() - 1)->text(), c.codigoGuardado);
    EXPECT_FALSE(f->Agregar());
    EXPECT_EQ(f->CodigoActual(), c.codigoGuardado);
    for (const auto& [nombre, valor] : c.validos) {
      QString esperado = valor;
      if (qobject_cast<QLineEdit*>(panel->findChild<QWidget*>(nombre)) && nombre != QLatin1String("txtCO1"))
        esperado = esperado.trimmed().toUpper();
      if (nombre == QLatin1String("chkC023") && c.validos.count(QStringLiteral("chkC024")) &&
          c.validos.at(QStringLiteral("chkC024")) == QLatin1String("1"))
        esperado = QStringLiteral("0");
      if (nombre == QLatin1String("txtCO1")) continue;  // shown with the amount mask
      EXPECT_EQ(leer(panel->findChild<QWidget*>(nombre)), esperado) << nombre.toStdString();
    }

    poner(panel, sobre(c.validos, c.cambios));
    f->bGuardar_Click();
    EXPECT_EQ(guardado(*f, c), c.esperadoCambio);

    mensajes_.responder(vb::Yes);
    f->bElim_Click();
    EXPECT_EQ(guardado(*f, c), QString()) << "not deleted";
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(TablasFichaTipo2);
