// The peripheral pages of the System Options window: drawer and display,
// scale, data collector and OPOS names, loaded from and saved to their
// stores.
#include <QLabel>

#include "AyudaVentanaOpciones.h"

namespace {

using Prueba = PruebaVentanaOpciones;

// Stores a port, opens the window and checks how the drawer controls come up. Besides real COM
// ports the setting holds codes: -2 is the fiscal printer, -3 the OPOS driver, and both 0 and -1
// mean no drawer.
TEST_F(Prueba, GavetaSegunElPuertoGuardado) {
  struct Caso {
    qint32 puerto;
    bool marcada;
    const char* entrada;
    bool velocidadVisible;
  };
  // Port 20 is shown as COM16 instead of being rejected or treated as off. For 0 and -1 the list
  // falls back to COM1, so the speed stays visible although the drawer is unchecked.
  const Caso casos[] = {{-2, true, "Impresora Fiscal", false}, {-3, true, "Driver OPOS", false},
                        {20, true, "COM16", true},             {0, false, "COM1", true},
                        {-1, false, "COM1", true},             {4, true, "COM4", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.puerto);
    // The settings are written before the window is opened, because it loads them when it is
    // built.
    poner(eGaveta_NumeroPuerto, c.puerto);
    poner(eGaveta_BPS, 4800);
    poner(eGaveta_StringApertura, QStringLiteral("27,112"));
    auto v = abrir();
    EXPECT_EQ(control<QCheckBox>(*v, "chkGavetaDisplay_1")->isChecked(), c.marcada);
    EXPECT_EQ(control<QComboBox>(*v, "cmbGavetaDisplayPuerto_1")->currentText(), QString::fromUtf8(c.entrada));
    auto* bps = control<QComboBox>(*v, "cmbGavetaDisplayBPS_1");
    auto* cadena = control<QLineEdit>(*v, "txtStr_1");
    EXPECT_EQ(!bps->isHidden(), c.velocidadVisible);
    EXPECT_EQ(!cadena->isHidden(), c.velocidadVisible);
    // Visible and enabled are separate: with port 0 the speed list can be seen but not used, and
    // with -2 it is enabled but hidden.
    EXPECT_EQ(bps->isEnabled(), c.marcada);
    EXPECT_EQ(control<QComboBox>(*v, "cmbEmulacionGaveta")->isEnabled(), c.marcada);
    // Speed and opening string are shown only for a COM port.
    const bool com = c.puerto >= 1;
    EXPECT_EQ(bps->currentText(), com ? QStringLiteral("4800 BPS") : QStringLiteral("1200 BPS"));
    EXPECT_EQ(cadena->text(), com ? QStringLiteral("27,112") : QString());
  }
}

TEST_F(Prueba, GavetaYVisorIdaYVuelta) {
  poner(eGaveta_Impresora_Emulacion, 7);
  auto v = abrir();
  control<QCheckBox>(*v, "chkGavetaDisplay_1")->setChecked(true);
  // This list starts with entries that are not COM ports, so COM4 is at index 5. In the scale's
  // list COM7 is at index 6; an index cannot be carried from one list to the other.
  control<QComboBox>(*v, "cmbGavetaDisplayPuerto_1")->setCurrentIndex(5);  // COM4
  control<QComboBox>(*v, "cmbGavetaDisplayBPS_1")->setCurrentIndex(3);     // 9600
  // The blanks around the string are deliberate: it must be stored exactly as typed, unlike the
  // cloud server address, which is trimmed.
  control<QLineEdit>(*v, "txtStr_1")->setText(QStringLiteral(" 27,112 "));
  control<QCheckBox>(*v, "chkGavetaDisplay_2")->setChecked(true);
  control<QComboBox>(*v, "cmbGavetaDisplayPuerto_2")->setCurrentIndex(0);  // fiscal printer
  control<QComboBox>(*v, "cmbDisplayModoComando")->setCurrentIndex(1);
  ASSERT_TRUE(v->GuardarPagina(2));

  EXPECT_EQ(numero(eGaveta_NumeroPuerto), 4);
  EXPECT_EQ(numero(eGaveta_BPS), 9600);
  EXPECT_EQ(texto(eGaveta_StringApertura), QStringLiteral(" 27,112 "));
  // No emulation list to choose from: the stored emulation stays.
  EXPECT_EQ(numero(eGaveta_Impresora_Emulacion), 7);
  // The display uses the same code as the drawer for the fiscal printer, -2, although that entry
  // is at index 0 of the list.
  EXPECT_EQ(numero(eVisor_NumeroPuerto), -2);
  // The command set is kept in the registry under DISPLAY as the index of the chosen entry.
  EXPECT_EQ(registro(QStringLiteral("DISPLAY"), QStringLiteral("ModoDisplay")), 1);

  auto otra = abrir();
  EXPECT_EQ(control<QComboBox>(*otra, "cmbGavetaDisplayPuerto_1")->currentText(), QStringLiteral("COM4"));
  EXPECT_EQ(control<QComboBox>(*otra, "cmbGavetaDisplayBPS_1")->currentText(), QStringLiteral("9600 BPS"));
  EXPECT_TRUE(control<QCheckBox>(*otra, "chkGavetaDisplay_2")->isChecked());
  EXPECT_EQ(control<QComboBox>(*otra, "cmbGavetaDisplayPuerto_2")->currentText(), QStringLiteral("Impresora Fiscal"));
  EXPECT_EQ(control<QComboBox>(*otra, "cmbDisplayModoComando")->currentIndex(), 1);

  // The display switched off leaves its command set alone.
  control<QCheckBox>(*otra, "chkGavetaDisplay_2")->setChecked(false);
  ASSERT_TRUE(otra->GuardarPagina(2));
  // Switched off is stored as port -1 with speed 0, even though the list still has the fiscal
  // printer selected.
  EXPECT_EQ(numero(eVisor_NumeroPuerto), -1);
  EXPECT_EQ(numero(eVisor_BPS), 0);
  EXPECT_EQ(registro(QStringLiteral("DISPLAY"), QStringLiteral("ModoDisplay")), 1);
}

// The stored 9 is beyond the entries of the list. QComboBox answers an index out of range with no
// selection at all, so the page has to fall back to the first entry itself.
TEST_F(Prueba, UnModoDeVisorFueraDeRangoDejaElPrimero) {
  ASSERT_TRUE(zel.Registro_SetValor(QStringLiteral("DISPLAY"), QStringLiteral("ModoDisplay"), 9, eNumerico));
  auto v = abrir();
  EXPECT_EQ(control<QComboBox>(*v, "cmbDisplayModoComando")->currentIndex(), 0);
}

TEST_F(Prueba, LaPruebaDeGavetaGuardaPrimero) {
  poner(eGaveta_NumeroPuerto, -1);
  auto v = abrir();
  control<QCheckBox>(*v, "chkGavetaDisplay_1")->setChecked(true);
  control<QPushButton>(*v, "bProbarGavetaDisplay_1")->click();
  // Nothing pressed bGuardar: the test button itself stored the edit. The value is 1 because a
  // drawer that was off comes up with COM1 selected.
  EXPECT_EQ(numero(eGaveta_NumeroPuerto), 1);
  EXPECT_EQ(perifericos.detecciones, 1);
  EXPECT_EQ(perifericos.aperturas, 1);
}

TEST_F(Prueba, Balanza) {
  auto v = abrir();
  auto* chk = control<QCheckBox>(*v, "chkHabilitarBalanza");
  auto* lista = control<QComboBox>(*v, "cmbGavetaDisplayPuerto_0");
  // Port 0 (nothing stored): off, list disabled, COM3 preselected.
  EXPECT_FALSE(chk->isChecked());
  EXPECT_FALSE(lista->isEnabled());
  EXPECT_EQ(lista->currentText(), QStringLiteral("COM3"));

  chk->setChecked(true);
  EXPECT_TRUE(lista->isEnabled());
  // Here the stored number is the index plus one: index 6 is COM7 and is saved as 7.
  lista->setCurrentIndex(6);  // COM7
  ASSERT_TRUE(v->GuardarPagina(9));
  EXPECT_EQ(registro(QStringLiteral("Balanza"), QStringLiteral("Puerto")), 7);

  auto otra = abrir();
  EXPECT_TRUE(control<QCheckBox>(*otra, "chkHabilitarBalanza")->isChecked());
  EXPECT_EQ(control<QComboBox>(*otra, "cmbGavetaDisplayPuerto_0")->currentText(), QStringLiteral("COM7"));
  control<QCheckBox>(*otra, "chkHabilitarBalanza")->setChecked(false);
  ASSERT_TRUE(otra->GuardarPagina(9));
  // Off is stored as 0 for the scale, not as -1 as for the drawer; it is the same value a scale
  // that was never configured reads as.
  EXPECT_EQ(registro(QStringLiteral("Balanza"), QStringLiteral("Puerto")), 0);
}

// Opening and saving this page without an edit still corrects values it cannot show: port 12 is
// displayed as COM9 and saved as 9, and protocol 3 is saved as 0. The speed 57600 is in the list
// and comes back unchanged.
TEST_F(Prueba, ColectorDeDatos) {
  poner(eColector_Puerto, 12);
  poner(eColector_BPS, 57600);
  poner(eColector_Protocolo, 3);
  auto v = abrir();
  EXPECT_TRUE(control<QCheckBox>(*v, "chkColectorDatos_0")->isChecked());
  EXPECT_EQ(control<QComboBox>(*v, "cmbColectorDatosPuerto_0")->currentText(), QStringLiteral("COM9"));
  EXPECT_EQ(control<QComboBox>(*v, "cmbColectorDatosBPS_0")->currentText(), QStringLiteral("57600 BPS"));
  ASSERT_TRUE(v->GuardarPagina(4));
  EXPECT_EQ(numero(eColector_Puerto), 9);
  EXPECT_EQ(numero(eColector_BPS), 57600);
  EXPECT_EQ(numero(eColector_Protocolo), 0);

  control<QCheckBox>(*v, "chkColectorDatos_0")->setChecked(false);
  // Unchecking the collector must also disable its test button at once, before anything is saved.
  EXPECT_FALSE(control<QPushButton>(*v, "bProbarColector")->isEnabled());
  ASSERT_TRUE(v->GuardarPagina(4));
  // Off clears both port and speed to 0, so the earlier COM9 and 57600 are lost.
  EXPECT_EQ(numero(eColector_Puerto), 0);
  EXPECT_EQ(numero(eColector_BPS), 0);

  auto otra = abrir();
  EXPECT_FALSE(control<QCheckBox>(*otra, "chkColectorDatos_0")->isChecked());
  // With zeros stored the page offers its defaults, COM2 and 115200 BPS, instead of the last
  // values used.
  EXPECT_EQ(control<QComboBox>(*otra, "cmbColectorDatosPuerto_0")->currentText(), QStringLiteral("COM2"));
  EXPECT_EQ(control<QComboBox>(*otra, "cmbColectorDatosBPS_0")->currentText(), QStringLiteral("115200 BPS"));
}

TEST_F(Prueba, NombresOPOSSoloSeGuardanLosCambiados) {
  // Names are keyed by device number, which is also the suffix of the field: 1 and 4 have a name,
  // and 2 has none and must show an empty field.
  perifericos.nombres = {{1, QStringLiteral("VisorEpson")}, {4, QStringLiteral("Scanner")}};
  auto v = abrir();
  EXPECT_EQ(control<QLineEdit>(*v, "txtDOpos_1")->text(), QStringLiteral("VisorEpson"));
  EXPECT_EQ(control<QLineEdit>(*v, "txtDOpos_2")->text(), QString());
  EXPECT_EQ(control<QLineEdit>(*v, "txtDOpos_4")->text(), QStringLiteral("Scanner"));
  EXPECT_TRUE(control<QLabel>(*v, "lblOPOSNoDisponible")->isHidden());
  control<QLineEdit>(*v, "txtDOpos_2")->setText(QStringLiteral("CashDrawer"));
  ASSERT_TRUE(v->GuardarPagina(7));
  // definidos records the device numbers written. Only 2 was edited, so the names of 1 and 4 must
  // not be written again.
  EXPECT_EQ(perifericos.definidos, std::vector<int>{2});
  EXPECT_EQ(perifericos.nombres[2], QStringLiteral("CashDrawer"));
  ASSERT_TRUE(v->GuardarPagina(7));
  // The second save has nothing left to write, because the first one made the new name the value
  // to compare with.
  EXPECT_EQ(perifericos.definidos.size(), 1u);
}

TEST_F(Prueba, SinGestorOPOSLaPaginaLoDiceYNoAceptaNombres) {
  perifericos.opos = false;
  auto v = abrir();
  EXPECT_FALSE(control<QLabel>(*v, "lblOPOSNoDisponible")->isHidden());
  EXPECT_FALSE(control<QLineEdit>(*v, "txtDOpos_1")->isEnabled());
  // Saving still succeeds with nothing to write, so the absence of the OPOS manager is not
  // reported as an error.
  EXPECT_TRUE(v->GuardarPagina(7));
  EXPECT_TRUE(perifericos.definidos.empty());
}

}  // namespace
