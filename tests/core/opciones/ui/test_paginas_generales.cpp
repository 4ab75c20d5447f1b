// The general options pages on both engines: each page made by the factory,
// loaded from prepared stores, edited, saved, and the stores read back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <functional>

#include "AyudaPaginasGenerales.h"
#include "opciones/ui/PaginaActivarFunciones.h"
#include "opciones/ui/PaginaApariencia.h"
#include "opciones/ui/PaginaEmisionDocumentos.h"
#include "opciones/ui/PaginaEquipoDedicado.h"
#include "opciones/ui/PaginaPuntoDeVenta.h"
#include "opciones/ui/PaginaRenglones.h"
#include "opciones/ui/PaginaServicios.h"
#include "dialogos/DialogosInstalados.h"

namespace {

using F = PruebaPaginasGenerales;

// One round trip: stores prepared, what the page shows, the user's edits, what
// the stores hold after saving (and after the window's final workstation save).
struct Viaje {
  const char* nombre;
  // The factory is asked for this number, and the page it makes must report the same one through
  // numeroPagina.
  int pagina;
  // Runs before the page exists, because cargada makes the page and loads it in one go; a value
  // stored later would not be seen.
  std::function<void(F&)> preparar;
  std::function<void(F&, PaginaOpciones&)> comprobarCarga;
  // Gets the page alone, not the fixture, so an edit can reach the stores only through the page's
  // own save.
  std::function<void(PaginaOpciones&)> editar;
  // Called after the station has been saved and reopened, so f.estacion answers from what was
  // stored, not from what the page left in memory.
  std::function<void(F&)> comprobarGuardado;
};

template <class P>
P& como(PaginaOpciones& p) {
  // A reference cast throws std::bad_cast when the factory has made some other page, so the test
  // fails there instead of reading the wrong object's members.
  return dynamic_cast<P&>(p);
}

// Registry sections handed to registro and leerRegistro; the value names in them, such as POS1 or
// "POS: Mostrar Precios en VPO", must match the page's letter for letter.
const QString kDisp = QStringLiteral("DisposicionPos");
const QString kLocales = QStringLiteral("Opciones Locales");

// Builds the table anew on each call. The lambdas capture nothing, so a trip depends only on the
// fixture and page passed to it, and trips can be added or reordered freely as long as their
// registry keys do not clash.
std::vector<Viaje> viajes() {
  return {
      {"Apariencia", 1,
       [](F& f) {
         f.opcion(eSplash_Mostrar, 0);
         f.opcion(eVentanas_HabilitarTransparencia, 1);
         // 160 is chosen because it does not survive the round trip: it loads as slider position
         // 10, and position 10 is saved as 159.
         f.opcion(eVentanas_NivelTransparencia, 160);
         f.opcion(eUIMostrarIconosEnMenu, 1);
         f.opcion(ePuntoDeVentaPantalla_ModoMonocromatico, 1);
       },
       [](F&, PaginaOpciones& p) {
         auto& a = como<PaginaApariencia>(p);
         EXPECT_FALSE(a.chk0->isChecked());
         // The check state is loaded from the option on each platform, even where the box is
         // hidden, so saving elsewhere does not lose the stored choice.
         EXPECT_TRUE(a.chk1->isChecked());
#ifndef Q_OS_WIN
         // Translucent windows are a Windows matter: the box is kept but not shown.
         EXPECT_TRUE(a.chk1->isHidden());
#endif
         EXPECT_EQ(a.Slider0->value(), 10);
         EXPECT_TRUE(a.chk2->isChecked());
         // This box is left alone by the edits below, and its option is expected to be 1 still
         // after saving.
         EXPECT_TRUE(a.chk8->isChecked());
         EXPECT_FALSE(a.chk21->isChecked());
       },
       [](PaginaOpciones& p) {
         auto& a = como<PaginaApariencia>(p);
         a.chk0->setChecked(true);
         a.chk1->setChecked(false);
         a.chk2->setChecked(false);
         // Turned on here and found again as SoportaTouch on the station, so this one box is kept
         // with the workstation settings and not among the options.
         a.chk21->setChecked(true);
       },
       [](F& f) {
         EXPECT_EQ(f.opcionNumero(eSplash_Mostrar), 1);
         EXPECT_EQ(f.opcionNumero(eVentanas_HabilitarTransparencia), 0);
         EXPECT_EQ(f.opcionNumero(eUIMostrarIconosEnMenu), 0);
         EXPECT_EQ(f.opcionNumero(ePuntoDeVentaPantalla_ModoMonocromatico), 1);
         // The running zel object is checked beside the option store: a save that wrote the store
         // but left the session with the old transparency would fail here.
         EXPECT_FALSE(f.zel.Ventanas_Alpha_Habilitado());
         // Saved without moving the slider: 10 gives 159.
         EXPECT_EQ(f.zel.Ventanas_Alpha_Nivel(), 159);
         EXPECT_EQ(f.opcionNumero(eVentanas_NivelTransparencia), 159);
         EXPECT_TRUE(f.estacion->SoportaTouch());
       }},
      {"PuntoDeVenta", 3,
       [](F& f) {
         for (const char* d : {"ALM", "PRINC", "TIENDA"})
           f.ejecutar(QStringLiteral("INSERT INTO Depositos (idDeposito) VALUES ('%1')").arg(QLatin1String(d)));
         // PRINC is neither the first nor the last of the three deposits, so a box that merely
         // stayed on its first row would be noticed.
         f.opcion(ePuntoDeVentaDepositoPredeterminado, QStringLiteral("PRINC"));
         f.opcion(ePuntoDeVentaIncluirImpuestoEnRenglon, 0);
         f.opcion(ePuntoDeVentaConfirmacion_EmitirFactura, 1);
         // POS1 holds a valid value and POS11 an invalid one, while POS4 and POS10 are not written
         // at all. Together they cover a kept, a corrected and a defaulted slot.
         f.registro(kDisp, QStringLiteral("POS1"), 1);
         f.registro(kDisp, QStringLiteral("POS11"), 7);  // not a task
         f.registro(kLocales, QStringLiteral("POS: Mostrar Precios en VPO"), 1);
         // The four MB values cover each loading rule: 50 is replaced by the default width 120,
         // 200 is kept, 150 is replaced by 8, and the 5 columns are kept.
         f.numero(QStringLiteral("MBX"), 50);  // below the default width
         f.numero(QStringLiteral("MBY"), 200);
         f.numero(QStringLiteral("MBT"), 150);  // above 100
         f.numero(QStringLiteral("MBC"), 5);
         f.estacion->PosDocGar(true);
         f.estacion->ResTamanoMesa(1);
         // Station values set above live in the object until they are saved; reopening makes the
         // page load them from the store, as it would in a new session.
         f.guardarEstacionYReabrir();
       },
       [](F&, PaginaOpciones& p) {
         auto& v = como<PaginaPuntoDeVenta>(p);
         EXPECT_EQ(v.cmbDeposito->count(), 3);
         EXPECT_EQ(v.cmbDeposito->currentText(), QStringLiteral("PRINC"));
         EXPECT_FALSE(v.chk3->isChecked());
         EXPECT_TRUE(v.chk7->isChecked());
         EXPECT_EQ(v.cmbDisp[1]->currentIndex(), 1);
         EXPECT_EQ(v.cmbDisp[2]->currentIndex(), 0);
         // POS4 was never stored, so the slot takes its own default, index 1, and not the first
         // entry of the list. The save then writes that 1.
         EXPECT_EQ(v.cmbDisp[4]->currentText(), QStringLiteral("Menu Touch"));  // missing: its default
         EXPECT_EQ(v.cmbDisp[10]->currentText(), QStringLiteral("Precios"));
         EXPECT_EQ(v.cmbDisp[11]->currentIndex(), 1);  // 7 is not valid for F12
         // Six entries mean the valid indexes run from 0 to 5, with VelmoraWeb last. That is why
         // the stored 7 could not be shown and the slot went back to 1.
         EXPECT_EQ(v.cmbDisp[11]->count(), 6);
         EXPECT_EQ(v.cmbDisp[11]->itemText(5), QStringLiteral("VelmoraWeb"));
         EXPECT_TRUE(v.chk22->isChecked());
         // Its registry value was not prepared, and a missing value reads as unchecked. Checking
         // it below must create "POS: Buscar Solo Por Codigo" with 1.
         EXPECT_FALSE(v.chk24->isChecked());
         // No separate flag is prepared for the fixed size: the box is on because sizes other than
         // 0 are stored.
         EXPECT_TRUE(v.chk27->isChecked());
         EXPECT_EQ(v.txtTamanoBotonesMB[0]->text(), QStringLiteral("120"));
         EXPECT_EQ(v.txtTamanoBotonesMB[1]->text(), QStringLiteral("200"));
         // A stored 150 shows as 8, whereas a stored 0 shows as 9 when the page is opened again at
         // the end of this trip. Out of range and not set are different cases.
         EXPECT_EQ(v.txtTamanoBotonesMB[2]->text(), QStringLiteral("8"));
         EXPECT_EQ(v.txtTamanoBotonesMB[3]->text(), QStringLiteral("5"));
         EXPECT_TRUE(v.txtTamanoBotonesMB[0]->isEnabled());
         EXPECT_TRUE(v.chk31->isChecked());
         EXPECT_EQ(v.cmbTamanoMesaRest->currentText(), QStringLiteral("Grande"));
       },
       [](PaginaOpciones& p) {
         auto& v = como<PaginaPuntoDeVenta>(p);
         // Index 2 is TIENDA, as the list runs ALM, PRINC, TIENDA; the saved option must hold the
         // deposit's text and not its index.
         v.cmbDeposito->setCurrentIndex(2);
         v.chk3->setChecked(true);
         v.cmbDisp[10]->setCurrentIndex(5);
         v.chk24->setChecked(true);
         v.chk27->setChecked(false);
         // Unchecking chk27 disables the size boxes at once, without a save. The columns box stays
         // enabled, since the number of columns counts whether or not the sizes are fixed.
         EXPECT_FALSE(v.txtTamanoBotonesMB[0]->isEnabled());
         EXPECT_TRUE(v.txtTamanoBotonesMB[3]->isEnabled());
         v.txtTamanoBotonesMB[3]->setText(QStringLiteral("7"));
         v.chk31->setChecked(false);
       },
       [](F& f) {
         EXPECT_EQ(f.opcionTexto(ePuntoDeVentaDepositoPredeterminado), QStringLiteral("TIENDA"));
         EXPECT_EQ(f.opcionNumero(ePuntoDeVentaIncluirImpuestoEnRenglon), 1);
         EXPECT_EQ(f.leerRegistro(kDisp, QStringLiteral("POS10")), 5);
         // The user never touched this slot: the corrected 1 replaces the stored 7 simply because
         // the page writes back what it shows.
         EXPECT_EQ(f.leerRegistro(kDisp, QStringLiteral("POS11")), 1);
         EXPECT_EQ(f.leerRegistro(kDisp, QStringLiteral("POS4")), 1);
         EXPECT_EQ(f.leerRegistro(kLocales, QStringLiteral("POS: Buscar Solo Por Codigo")), 1);
         EXPECT_EQ(f.leerRegistro(kLocales, QStringLiteral("POS: Mostrar Precios en VPO")), 1);
         // Sizes no longer fixed: all 0, the columns from their box.
         EXPECT_EQ(f.variable(QStringLiteral("MBX")), 0);
         EXPECT_EQ(f.variable(QStringLiteral("MBY")), 0);
         EXPECT_EQ(f.variable(QStringLiteral("MBT")), 0);
         // The columns are saved as typed while the three sizes beside them become 0, so the
         // zeroing must not be spread to all four boxes.
         EXPECT_EQ(f.variable(QStringLiteral("MBC")), 7);
         EXPECT_FALSE(f.estacion->PosDocGar());
         // The table size was not edited, and its stored 1 has to come through the save unchanged.
         EXPECT_EQ(f.estacion->ResTamanoMesa(), 1);
         // Opened again: the sizes read as not fixed, with their defaults.
         auto v = f.cargada<PaginaPuntoDeVenta>(3);
         // Three zeros are how "not fixed" is stored, so they must load as an unchecked box with
         // the defaults 120, 100 and 9, never as sizes of 0.
         EXPECT_FALSE(v->chk27->isChecked());
         EXPECT_EQ(v->txtTamanoBotonesMB[0]->text(), QStringLiteral("120"));
         EXPECT_EQ(v->txtTamanoBotonesMB[1]->text(), QStringLiteral("100"));
         EXPECT_EQ(v->txtTamanoBotonesMB[2]->text(), QStringLiteral("9"));
       }},
      {"PuntoDeVentaDepositoQueYaNoEsta", 3,
       [](F& f) {
         // B is inserted before A, so that finding A selected later shows the list's order and not
         // the order of insertion.
         for (const char* d : {"B", "A"})
           f.ejecutar(QStringLiteral("INSERT INTO Depositos (idDeposito) VALUES ('%1')").arg(QLatin1String(d)));
         f.opcion(ePuntoDeVentaDepositoPredeterminado, QStringLiteral("VIEJO"));
       },
       [](F&, PaginaOpciones& p) {
         // VIEJO is not among the deposits, so the first row of the list is shown. Saving without
         // any edit then stores A, which means that opening and saving the page is enough to
         // replace a default that no longer exists.
         EXPECT_EQ(como<PaginaPuntoDeVenta>(p).cmbDeposito->currentText(), QStringLiteral("A"));
       },
       [](PaginaOpciones&) {},
       [](F& f) { EXPECT_EQ(f.opcionTexto(ePuntoDeVentaDepositoPredeterminado), QStringLiteral("A")); }},
      // The counter customer's ceiling: 20 tax units until the shop sets
      // its own, read back as set.
      {"PuntoDeVentaConsumidorFinalPredeterminado", 3, [](F&) {},
       [](F&, PaginaOpciones& p) {
         // UTCONSUMIDORFINAL is not stored yet, and the page fills in 20 by itself. The edit to 5
         // must then be stored as the shop's own value.
         EXPECT_EQ(como<PaginaPuntoDeVenta>(p).txtUTConsumidorFinal->text(), QStringLiteral("20"));
       },
       [](PaginaOpciones& p) { como<PaginaPuntoDeVenta>(p).txtUTConsumidorFinal->setText(QStringLiteral("5")); },
       [](F& f) { EXPECT_EQ(f.variable(QStringLiteral("UTCONSUMIDORFINAL")), 5); }},
      {"PuntoDeVentaConsumidorFinalDeLaTienda", 3, [](F& f) { f.numero(QStringLiteral("UTCONSUMIDORFINAL"), 0); },
       [](F&, PaginaOpciones& p) {
         // Zero is a value a shop may choose, so loading has to tell a stored 0 from a missing
         // variable. Treating 0 as unset would show 20 here and store it on the next save.
         EXPECT_EQ(como<PaginaPuntoDeVenta>(p).txtUTConsumidorFinal->text(), QStringLiteral("0"));
       },
       [](PaginaOpciones&) {}, [](F& f) { EXPECT_EQ(f.variable(QStringLiteral("UTCONSUMIDORFINAL")), 0); }},
      {"Renglones", 5,
       [](F& f) {
         f.opcion(eRenglones_AgruparNuevosRenglones_POS, 1);
         // Grouping is prepared for POS and ES but not for Venta, so the three boxes cannot all
         // pass by showing the same state.
         f.opcion(eRenglones_AgruparNuevosRenglones_ES, 1);
         // The three ordering options are stored as 1 on purpose, to show that the page neither
         // displays nor keeps them.
         for (auto o : {eRenglones_OrdenarRenglones_POS, eRenglones_OrdenarRenglones_Venta, eRenglones_OrdenarRenglones_ES})
           f.opcion(o, 1);
       },
       [](F&, PaginaOpciones& p) {
         auto& r = como<PaginaRenglones>(p);
         EXPECT_TRUE(r.chk11->isChecked());
         EXPECT_TRUE(r.chk12->isChecked());
         EXPECT_FALSE(r.chk13->isChecked());
         // The ordering boxes come up unchecked and disabled although their options hold 1, so the
         // user cannot turn ordering on from this page.
         for (QCheckBox* o : {r.chk14, r.chk15, r.chk16}) {
           EXPECT_FALSE(o->isChecked());
           EXPECT_FALSE(o->isEnabled());
         }
       },
       [](PaginaOpciones& p) {
         auto& r = como<PaginaRenglones>(p);
         // The two edits go opposite ways: chk13 turns Venta from 0 to 1 and chk11 turns ES from 1
         // to 0, while chk12 leaves POS at 1. Two boxes swapped in the page would show in the
         // saved options.
         r.chk13->setChecked(true);
         r.chk11->setChecked(false);
       },
       [](F& f) {
         EXPECT_EQ(f.opcionNumero(eRenglones_AgruparNuevosRenglones_Venta), 1);
         EXPECT_EQ(f.opcionNumero(eRenglones_AgruparNuevosRenglones_POS), 1);
         EXPECT_EQ(f.opcionNumero(eRenglones_AgruparNuevosRenglones_ES), 0);
         // Saving writes the unchecked state, so the 1 prepared for each ordering option ends as 0
         // without the user having done anything about it.
         for (auto o : {eRenglones_OrdenarRenglones_POS, eRenglones_OrdenarRenglones_Venta, eRenglones_OrdenarRenglones_ES})
           EXPECT_EQ(f.opcionNumero(o), 0);
       }},
      {"EquipoDedicado", 10, [](F& f) { f.textoVariable(QStringLiteral("DEDWP"), QStringLiteral("/srv/fondo.jpg")); },
       [](F&, PaginaOpciones& p) {
         auto& d = como<PaginaEquipoDedicado>(p);
         EXPECT_EQ(d.lCModoDedicado->text(), QStringLiteral("Estado actual Modo Dedicado: Desactivado."));
         // The button names the action it would perform, which is the opposite of the state in the
         // label: while the mode is off it reads "Activar".
         EXPECT_EQ(d.bModoDedicado->text(), QStringLiteral("Activar"));
         // The path loads as stored. The edit that follows puts blanks on both sides of the new
         // path, and the variable must come back without them.
         EXPECT_EQ(d.txtStr0->text(), QStringLiteral("/srv/fondo.jpg"));
       },
       [](PaginaOpciones& p) { como<PaginaEquipoDedicado>(p).txtStr0->setText(QStringLiteral("  /srv/otro.bmp  ")); },
       [](F& f) { EXPECT_EQ(f.variableTexto(QStringLiteral("DEDWP")), QStringLiteral("/srv/otro.bmp")); }},
      {"EmisionDocumentos", 12,
       [](F& f) {
         f.numero(QStringLiteral("DOCMODOSER"), 1);
         // The value 2 has no entry in the ordering list. The page falls back to "Orden natural"
         // and the save replaces the 2 with 0, so the bad value does not stay in the store.
         f.numero(QStringLiteral("DOCORDFAC"), 2);  // outside the list
         f.numero(QStringLiteral("DOCDESC"), 1);
         f.numero(QStringLiteral("DOCFACC"), 4);
         f.estacion->ResProformaEnImpresoraFiscal(true);
         f.guardarEstacionYReabrir();
       },
       [](F& f, PaginaOpciones& p) {
         auto& d = como<PaginaEmisionDocumentos>(p);
         EXPECT_TRUE(d.chk29->isChecked());
         // DOCFNOSER was not prepared, so its box starts unchecked; the edit must create the
         // variable with 1.
         EXPECT_FALSE(d.chk45->isChecked());
         EXPECT_EQ(d.cmbDocOrdenRenglones->currentText(), QStringLiteral("Orden natural"));
         EXPECT_EQ(d.cmbDocPresentacionDesc->currentIndex(), 1);
         EXPECT_EQ(d.cmbDocColumnas->currentText(), QStringLiteral("Mayor de Licores"));
         EXPECT_TRUE(d.chk40->isChecked());
         // The expected width is taken from the reopened station and not written here as a number,
         // so the check does not depend on what the station's default is.
         EXPECT_EQ(d.txtAnchoMaximoTextoPlano->text(), QString::number(f.estacion->AnchoDocumentosTextoPlano()));
       },
       [](PaginaOpciones& p) {
         auto& d = como<PaginaEmisionDocumentos>(p);
         d.chk29->setChecked(false);
         d.chk45->setChecked(true);
         d.cmbDocColumnas->setCurrentIndex(2);
         d.txtStr2->setText(QStringLiteral("/plantillas/garantia.dotx"));
         d.chk40->setChecked(false);
         // 20 is a valid number but a narrow one. It is not refused: the station reports 32 after
         // the save.
         d.txtAnchoMaximoTextoPlano->setText(QStringLiteral("20"));
       },
       [](F& f) {
         EXPECT_EQ(f.variable(QStringLiteral("DOCMODOSER")), 0);
         EXPECT_EQ(f.variable(QStringLiteral("DOCFNOSER")), 1);
         EXPECT_EQ(f.variable(QStringLiteral("DOCORDFAC")), 0);
         // DOCDESC keeps its 1, as its list was not touched by the edits.
         EXPECT_EQ(f.variable(QStringLiteral("DOCDESC")), 1);
         EXPECT_EQ(f.variable(QStringLiteral("DOCFACC")), 2);
         EXPECT_EQ(f.estacion->PlantillaDocumentoGarantia(), QStringLiteral("/plantillas/garantia.dotx"));
         EXPECT_FALSE(f.estacion->ResProformaEnImpresoraFiscal());
         // The typed 20 comes back as 32, so a width that is too small is raised rather than kept.
         // Text that is no number at all is another case, where the old width stays.
         EXPECT_EQ(f.estacion->AnchoDocumentosTextoPlano(), 32);
       }},
      {"EmisionDocumentosColumnasFueraDeLista", 12, [](F& f) { f.numero(QStringLiteral("DOCFACC"), 7); },
       [](F&, PaginaOpciones& p) { EXPECT_EQ(como<PaginaEmisionDocumentos>(p).cmbDocColumnas->currentIndex(), 0); },
       [](PaginaOpciones&) {}, [](F& f) { EXPECT_EQ(f.variable(QStringLiteral("DOCFACC")), 0); }},
      {"Servicios", 11,
       [](F& f) {
         f.ejecutar(QStringLiteral("INSERT INTO MascarasServicios (idMascara, Descripcion) VALUES (1, 'Celular')"));
         f.ejecutar(QStringLiteral("INSERT INTO MascarasServicios (idMascara, Descripcion) VALUES (2, 'Motor')"));
         // The form is kept on the station by its id written as text. "2" is the id of Motor, not
         // a position in the list.
         f.estacion->ServicioMascaraDescripcion(QStringLiteral("2"));
         f.estacion->FichaFacturaServ(1);
         // With the beneficiary turned off here, the fourth list must load as "No Aplica" whatever
         // type the station holds.
         f.estacion->SrvAplicaActor(false);
         f.estacion->SrvActivarInsumos(true);
         f.guardarEstacionYReabrir();
       },
       [](F&, PaginaOpciones& p) {
         auto& s = como<PaginaServicios>(p);
         // The two forms plus the "(Ninguno)" entry placed before them. That extra entry shifts
         // the positions by one, so the page has to go by the id and not by the row.
         EXPECT_EQ(s.cmbFormularioFalla->count(), 3);
         EXPECT_EQ(s.cmbFormularioFalla->itemText(0), QStringLiteral("(Ninguno)"));
         EXPECT_EQ(s.cmbFormularioFalla->currentText(), QStringLiteral("Motor"));
         EXPECT_EQ(s.cmbOpSeccionServicio[1]->currentIndex(), 1);
         EXPECT_EQ(s.cmbOpSeccionServicio[3]->currentText(), QStringLiteral("No Aplica"));
         EXPECT_TRUE(s.chk38->isChecked());
         EXPECT_FALSE(s.chk42->isChecked());
       },
       [](PaginaOpciones& p) {
         auto& s = como<PaginaServicios>(p);
         // Entry 0 is "No Aplica", so the stored type is the index minus one: index 3 gives type 2
         // and turns SrvAplicaActor on.
         s.cmbOpSeccionServicio[3]->setCurrentIndex(3);  // "Vehículo Automotor"
         s.cmbOpSeccionServicio[0]->setCurrentIndex(1);
         s.chk42->setChecked(true);
         s.chk38->setChecked(false);
         // Index 1 is Celular, the first row after "(Ninguno)", and its id is what must reach the
         // station: "1".
         s.cmbFormularioFalla->setCurrentIndex(1);
       },
       [](F& f) {
         EXPECT_TRUE(f.estacion->SrvAplicaActor());
         EXPECT_EQ(f.estacion->SrvTipoActorServicio(), 2);
         // Choosing the type also replaces the word for the beneficiary: "Vehículo Automotor"
         // leaves "Vehículo" on the station.
         EXPECT_EQ(f.estacion->ActorServicioSinDosPuntos(), QStringLiteral("Vehículo"));
         EXPECT_EQ(f.estacion->FichaClienteServ(), 1);
         EXPECT_EQ(f.estacion->FichaFacturaServ(), 1);
         EXPECT_TRUE(f.estacion->SrvActivarCorrelativos());
         EXPECT_FALSE(f.estacion->SrvActivarInsumos());
         EXPECT_EQ(f.estacion->ServicioMascaraDescripcion(), QStringLiteral("1"));
       }},
      {"ServiciosAvisosSMS", 11, [](F&) {},
       [](F&, PaginaOpciones& p) { EXPECT_FALSE(como<PaginaServicios>(p).chkAvisosSMS->isChecked()); },
       [](PaginaOpciones& p) { como<PaginaServicios>(p).chkAvisosSMS->setChecked(true); },
       [](F& f) { EXPECT_EQ(f.variable(QStringLiteral("SRVAVISOSSMS")), 1); }},
      {"ServiciosNoAplicaSinFormularios", 11,
       [](F& f) {
         f.estacion->SrvAplicaActor(true);
         // Type 1 corresponds to index 2, "Aparato Electrodoméstico". The word "Equipo" is set by
         // hand so that it can be recognised after the save.
         f.estacion->SrvTipoActorServicio(1);
         f.estacion->ActorServicioSinDosPuntos(QStringLiteral("Equipo"));
         f.guardarEstacionYReabrir();
       },
       [](F&, PaginaOpciones& p) {
         auto& s = como<PaginaServicios>(p);
         EXPECT_EQ(s.cmbOpSeccionServicio[3]->currentText(), QStringLiteral("Aparato Electrodoméstico"));
         // No forms are stored in this trip's fresh database, so the list holds a single entry and
         // the save has no form id to write.
         EXPECT_EQ(s.cmbFormularioFalla->count(), 1);
       },
       [](PaginaOpciones& p) { como<PaginaServicios>(p).cmbOpSeccionServicio[3]->setCurrentIndex(0); },
       [](F& f) {
         EXPECT_FALSE(f.estacion->SrvAplicaActor());
         // Choosing "No Aplica" switches the flag off but leaves the type and its word as they
         // were, so type 1 and "Equipo" are still there if the beneficiary is turned on again.
         EXPECT_EQ(f.estacion->SrvTipoActorServicio(), 1);
         EXPECT_EQ(f.estacion->ActorServicioSinDosPuntos(), QStringLiteral("Equipo"));
         // With no form chosen the station holds "0", not an empty text.
         EXPECT_EQ(f.estacion->ServicioMascaraDescripcion(), QStringLiteral("0"));
       }},
      {"ActivarFunciones", 8,
       [](F& f) {
         f.estacion->CapTallas(true);
         f.estacion->CapItems2Descripciones(true);
         f.guardarEstacionYReabrir();
       },
       [](F&, PaginaOpciones& p) {
         auto& a = como<PaginaActivarFunciones>(p);
         EXPECT_TRUE(a.chk17->isChecked());
         EXPECT_TRUE(a.chk33->isChecked());
         EXPECT_FALSE(a.chk18->isChecked());
         // A variable that does not exist loads as unchecked, yet the save writes it: INV0CPP is
         // expected to exist afterwards with 0.
         EXPECT_FALSE(a.chk25->isChecked());  // INV0CPP missing
         EXPECT_EQ(a.cmbModalidadVentasArea->currentIndex(), 0);
       },
       [](PaginaOpciones& p) {
         auto& a = como<PaginaActivarFunciones>(p);
         a.chk17->setChecked(false);
         a.chk18->setChecked(true);
         a.chk23->setChecked(true);
         a.cmbModalidadVentasArea->setCurrentIndex(1);
       },
       [](F& f) {
         EXPECT_FALSE(f.estacion->CapTallas());
         EXPECT_TRUE(f.estacion->CapBalanza());
         EXPECT_TRUE(f.estacion->CapZL());
         // This capability was on and its box was not edited, so saving the others must not switch
         // it off.
         EXPECT_TRUE(f.estacion->CapItems2Descripciones());
         EXPECT_EQ(f.estacion->ModoVentanaVentasArea(), 1);
         EXPECT_EQ(f.variable(QStringLiteral("INV0CPP")), 0);
       }},
  };
}

// Adds nothing to its base; it gives these parameterised tests a suite of their own, which the
// macro at the end of the file instantiates.
class PaginasIdaYVuelta : public PruebaPaginasGenerales {};

// Runs the trips one after another inside a single test, for each engine. The fixture is rebuilt
// by hand between them, and the trace names the trip in which an expectation failed.
TEST_P(PaginasIdaYVuelta, CadaPaginaCargaYGuardaSusAlmacenes) {
  for (const Viaje& v : viajes()) {
    SCOPED_TRACE(v.nombre);
    // Each trip gets a fresh database; the registry keys of the trips differ.
    TearDown();
    // The framework has already called SetUp once before the body, which is why each turn begins
    // with TearDown. The last trip's fixture is left for the framework to take down.
    SetUp();
    mensajes.limpiar();
    // A fatal assertion inside SetUp only returns from SetUp. Without this check the trip would go
    // on with a fixture that is half made.
    ASSERT_FALSE(HasFatalFailure());
    v.preparar(*this);
    auto p = cargada<PaginaOpciones>(v.pagina);
    // Fatal, because the lines that follow dereference the page.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->numeroPagina(), v.pagina);
    v.comprobarCarga(*this, *p);
    v.editar(*p);
    EXPECT_TRUE(p->Validar(contexto()));
    EXPECT_TRUE(p->Guardar(contexto()));
    // Page values kept on the station are only in memory until this call. Without it the checks on
    // f.estacion would pass even if nothing could be stored.
    guardarEstacionYReabrir();
    v.comprobarGuardado(*this);
    EXPECT_EQ(mensajes.preguntas().size(), 0U) << "no message on a good save";
  }
}

// The kind of business the services are for is asked the first time the
// page is shown to a user who may change it, while the company never chose:
// the answer is on the page and is stored when the options are saved, even
// where it equals what an unset company reads, and is never asked again.
struct PreguntaTipoNegocio {
  // The responder is installed as a plain function and has no object to keep state in, so its
  // answer and its records are static. They outlive a case, and each case has to set them again.
  static inline int respuesta = 0;
  static inline int veces = 0;
  static inline QString titulo;
  static inline QStringList opciones;
  // Stands in for the options dialog. It returns the number of the chosen option counted from 1,
  // or 0 for a cancelled question, and records what it was asked.
  static qint32 responder(bool, qint32 n, qint32, const QString& t, const QString& o1, const QString& o2,
                          const QString& o3, const QString& o4) {
    ++veces;
    titulo = t;
    // Four texts are passed whatever the count, and n says how many are in use: with n at 3 the
    // fourth is dropped before the comparison.
    opciones = QStringList{o1, o2, o3, o4}.mid(0, n);
    return respuesta;
  }
};

TEST_P(PaginasIdaYVuelta, ElTipoDeNegocioSePreguntaLaPrimeraVez) {
  struct Caso {
    const char* nombre;
    int respuesta;  // 0: cancelled
    const char* muestra;
    bool aplica;
    qint32 tipo;
  };
  // The answer is one more than the stored type: answer 3 gives type 2, "Vehículo Automotor".
  // Answer 4 stores no beneficiary, and 0 stores nothing, so the page goes on showing the default,
  // "Paciente Humano".
  const Caso casos[] = {
      {"a workshop of appliances", 2, "Aparato Electrodoméstico", true, 1},
      {"a clinic: the default, stored all the same", 1, "Paciente Humano", true, 0},
      {"vehicles", 3, "Vehículo Automotor", true, 2},
      {"no beneficiary", 4, "No Aplica", false, 0},
      {"cancelled: asked again next time", 0, "Paciente Humano", true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TearDown();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    DialogosInstalados::InstalarOpciones(&PreguntaTipoNegocio::responder);
    PreguntaTipoNegocio::respuesta = c.respuesta;
    PreguntaTipoNegocio::veces = 0;
    {
      // Made but not loaded, unlike the pages from cargada, because the context must have its
      // guardarPagina in place before Cargar receives it.
      auto p = pagina<PaginaOpciones>(PaginaServicios::kPagina);
      ASSERT_NE(p, nullptr);
      // The window's save of this one page.
      int guardadas = 0;
      ContextoOpciones ctx = contexto();
      // Captures the page and the counter by reference, so both have to live as long as the page
      // can call it; the enclosing block sees to that.
      ctx.guardarPagina = [&](int n) {
        ++guardadas;
        EXPECT_EQ(n, PaginaServicios::kPagina);
        // The station is stored only when the page itself was saved, and a failure of either one
        // is reported back to the page.
        return p->Guardar(contexto()) && estacion->GuardarCaps();
      };
      p->Cargar(ctx);
      auto& s = como<PaginaServicios>(*p);
      // Loaded with the window at start-up, nothing is asked; shown, it is,
      // once, and the answer is kept at once.
      EXPECT_EQ(PreguntaTipoNegocio::veces, 0);
      p->show();
      p->hide();
      // The second show must not ask again, and that holds for the cancelled case too: a cancelled
      // question waits for a page made anew, not for the next time this one is shown.
      p->show();
      EXPECT_EQ(PreguntaTipoNegocio::veces, 1);
      EXPECT_EQ(PreguntaTipoNegocio::titulo, PaginaServicios::TextoTipoNegocio());
      EXPECT_EQ(PreguntaTipoNegocio::opciones, PaginaServicios::OpcionesTipoNegocio());
      EXPECT_EQ(s.cmbOpSeccionServicio[3]->currentText(), QString::fromUtf8(c.muestra));
      EXPECT_EQ(guardadas, c.respuesta != 0 ? 1 : 0);
      // Throws away the station object the page worked on, so the checks below see only what
      // guardarPagina really stored.
      reabrirEstacion();
    }
    EXPECT_EQ(estacion->SrvAplicaActor(), c.aplica);
    // With "No Aplica" the type means nothing, so it is not compared.
    if (c.aplica) EXPECT_EQ(estacion->SrvTipoActorServicio(), c.tipo);
    // The presence of SRVAPACT tells a shop that chose from one that never did. The values cannot:
    // the clinic's answer gives the same beneficiary and type as no answer at all.
    EXPECT_EQ(variable(QStringLiteral("SRVAPACT")).has_value(), c.respuesta != 0);
    // The next visit.
    PreguntaTipoNegocio::veces = 0;
    auto otra = cargada<PaginaOpciones>(PaginaServicios::kPagina);
    ASSERT_NE(otra, nullptr);
    otra->show();
    // A new page over the same stores: an answered question is not repeated, and a cancelled one
    // is put exactly once more.
    EXPECT_EQ(PreguntaTipoNegocio::veces, c.respuesta != 0 ? 0 : 1);
    EXPECT_EQ(como<PaginaServicios>(*otra).cmbOpSeccionServicio[3]->currentText(), QString::fromUtf8(c.muestra));
  }
  // The responder is shared by the whole process, so it is taken out before other tests open a
  // dialog.
  DialogosInstalados::InstalarOpciones(nullptr);
}

// Parameterised tests do not run until they are instantiated. Further TEST_P cases on this fixture
// are covered by this same line.
VELMORA_EN_CADA_MOTOR(PaginasIdaYVuelta);

}  // namespace
