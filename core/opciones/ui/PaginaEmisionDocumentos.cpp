/*
 * Edits the printing of sale documents from two sources: numeric variables found by name, and
 * values held by the workstation object c.estacion, which may be null. Cargar and Guardar mirror
 * each other, with checkboxes kept as 1 or 0 and lists kept as the position of the chosen entry.
 * Guardar writes the variables first and touches the workstation only if they all succeeded. The
 * browse button changes just the text box, so a chosen template is not stored until the page is
 * saved.
 */
#include "opciones/ui/PaginaEmisionDocumentos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "archivos/FileTool.h"
#include "campos/ReglasCampos.h"
#include "clsZelVuzazir.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "IFichasOpciones.h"

namespace {
// Cargar and Guardar share these names; changing one would leave the values already stored under
// it unread.
const QString kDOCMODOSER = QStringLiteral("DOCMODOSER");
const QString kDOCFNOSER = QStringLiteral("DOCFNOSER");
const QString kDOCORDFAC = QStringLiteral("DOCORDFAC");
const QString kDOCDESC = QStringLiteral("DOCDESC");
const QString kDOCFACC = QStringLiteral("DOCFACC");

// A stored index outside the list shows its first entry.
void seleccionar(QComboBox* cmb, qint32 indice) { cmb->setCurrentIndex(indice >= 0 && indice < cmb->count() ? indice : 0); }
}  // namespace

PaginaEmisionDocumentos::PaginaEmisionDocumentos(QWidget* parent) : PaginaOpcionesComun(parent) {
  texto(QStringLiteral("Esta página contiene las opciones que afectarán la emisión de documentos tales como "
                       "facturas, notas de entrega, etc."));
  chk29 = casilla(QStringLiteral("Imprimir solo Serial Hexadecimal (si los hay)"), QStringLiteral("chk_29"));
  chk45 = casilla(QStringLiteral("No incluir seriales en la factura (Forma Libre)"), QStringLiteral("chk_45"));

  auto* f = new QFormLayout;
  // The position is what gets stored: 0 is the natural order and 1 is by item code. Reordering the
  // entries of this or the next two lists would change the meaning of saved values, so a new entry
  // belongs at the end.
  cmbDocOrdenRenglones = lista({QStringLiteral("Orden natural"), QStringLiteral("Por código de Item")},
                               QStringLiteral("cmbDocOrdenRenglones"));
  f->addRow(QStringLiteral("Orden de Impresión de Renglones:"), cmbDocOrdenRenglones);
  cmbDocPresentacionDesc = lista({QStringLiteral("Marca y Descripción"), QStringLiteral("Sólo Descripción")},
                                 QStringLiteral("cmbDocPresentacionDesc"));
  f->addRow(QStringLiteral("Presentación Descripción Renglón:"), cmbDocPresentacionDesc);
  // Five entries make 0 to 4 valid; a stored 7 would be shown as entry 0 by seleccionar.
  cmbDocColumnas = lista({QStringLiteral("Cod, Desc, Cant, Unid, PU, Dcto, Importe"),
                          QStringLiteral("Cod, Desc, Cant, PU, Dcto, Importe"),
                          QStringLiteral("Cod, Desc, Empaque, PU, Importe"), QStringLiteral("Cod, Desc, Bulto, PU, Importe"),
                          QStringLiteral("Mayor de Licores")},
                         QStringLiteral("cmbDocColumnas"));
  f->addRow(QStringLiteral("Mostrar Columnas:"), cmbDocColumnas);
  cuerpo()->addLayout(f);

  texto(QStringLiteral("Ruta de Plantilla de Documento de Garantía:"));
  auto* plantilla = new QHBoxLayout;
  txtStr2 = cajaTexto(QStringLiteral("txtStr_2"));
  bAbrirPlantilla = new QPushButton(QStringLiteral("..."), this);
  bAbrirPlantilla->setObjectName(QStringLiteral("bAbrirPlantilla"));
  plantilla->addWidget(txtStr2, 1);
  plantilla->addWidget(bAbrirPlantilla);
  cuerpo()->addLayout(plantilla);

  chk40 = casilla(QStringLiteral("Imprimir las proformas de venta en la impresora fiscal"), QStringLiteral("chk_40"));
  auto* ancho = new QFormLayout;
  txtAnchoMaximoTextoPlano = cajaNumero(QStringLiteral("txtAnchoMaximoTextoPlano"));
  ancho->addRow(QStringLiteral("Ancho máximo en columnas de proformas y cierres de caja:"), txtAnchoMaximoTextoPlano);
  cuerpo()->addLayout(ancho);

  bCorrelativo = new QPushButton(QStringLiteral("Configurar Correlativos"), this);
  bCorrelativo->setObjectName(QStringLiteral("bCorrelativo"));
  cuerpo()->addWidget(bCorrelativo);
  texto(QStringLiteral("Utilice este botón para definir los próximos números de facturas, notas de entrega y otros "
                       "documentos de venta."));

  connect(bAbrirPlantilla, &QPushButton::clicked, this, [this] { bAbrirPlantilla_Click(); });
  connect(bCorrelativo, &QPushButton::clicked, this, [this] { bCorrelativo_Click(); });
}

void PaginaEmisionDocumentos::Cargar(const ContextoOpciones& c) {
  // The copy is for the browse button, which needs zel and the edit permission after this call has
  // ended.
  contexto_ = c;
  // A missing variable reads as 0.
  auto variable = [&c](const QString& id) { return LeerVariableNumero(c, id).value_or(0); };
  // Only 1 checks the box. A missing variable, read as 0, leaves it clear.
  chk29->setChecked(variable(kDOCMODOSER) == 1);
  chk45->setChecked(variable(kDOCFNOSER) == 1);
  seleccionar(cmbDocOrdenRenglones, variable(kDOCORDFAC));
  seleccionar(cmbDocPresentacionDesc, variable(kDOCDESC));
  seleccionar(cmbDocColumnas, variable(kDOCFACC));
  // With no workstation the template, the pro-forma box and the width keep what they showed, and
  // Guardar skips them as well.
  if (c.estacion) {
    txtStr2->setText(c.estacion->PlantillaDocumentoGarantia());
    chk40->setChecked(c.estacion->ResProformaEnImpresoraFiscal());
    txtAnchoMaximoTextoPlano->setText(QString::number(c.estacion->AnchoDocumentosTextoPlano()));
  }
  aplicarEdicion(c.permitirEdicion);
}

bool PaginaEmisionDocumentos::Guardar(const ContextoOpciones& c) {
  // A page that may not be edited has nothing to write, and that counts as success.
  if (!c.permitirEdicion) return true;
  // The chain stops at the first failure: if the third write fails, the first two stay written,
  // while the remaining variables and the workstation values are not touched.
  if (!GuardarVariableNumero(c, kDOCMODOSER, chk29->isChecked() ? 1 : 0) ||
      !GuardarVariableNumero(c, kDOCFNOSER, chk45->isChecked() ? 1 : 0) ||
      !GuardarVariableNumero(c, kDOCORDFAC, cmbDocOrdenRenglones->currentIndex()) ||
      !GuardarVariableNumero(c, kDOCDESC, cmbDocPresentacionDesc->currentIndex()) ||
      !GuardarVariableNumero(c, kDOCFACC, cmbDocColumnas->currentIndex()))
    return false;
  if (!c.estacion) return true;
  // The workstation uses one name for both directions: with an argument the call writes, without
  // one it reads, as in Cargar.
  c.estacion->PlantillaDocumentoGarantia(txtStr2->text());
  c.estacion->ResProformaEnImpresoraFiscal(chk40->isChecked());
  // A width that is not a number is left unsaved without a message.
  if (const auto ancho = ReglasCampos::leerNumero(txtAnchoMaximoTextoPlano->text().trimmed())) {
    c.estacion->AnchoDocumentosTextoPlano(*ancho);
    // Read back from the workstation so that the box shows the width it now holds and not the text
    // as typed.
    txtAnchoMaximoTextoPlano->setText(QString::number(c.estacion->AnchoDocumentosTextoPlano()));
  }
  return true;
}

void PaginaEmisionDocumentos::bAbrirPlantilla_Click() {
  // The file dialog comes from zel, so nothing can be chosen without it.
  if (!contexto_.zel || !contexto_.permitirEdicion) return;
  QString titulo = QStringLiteral("Abrir archivo de plantilla Microsoft Word");
  // The dialog is given the folder of the path now in the box, typed or loaded.
  const QString elegido = contexto_.zel->CDL_SeleccionarArchivo(
      FileTool().Ruta_ExtraerRuta(txtStr2->text()), QString(),
      QStringLiteral("Plantillas Word 97/2003|*.dot|Plantillas Word 2007 Superior|*.dotx|"), this, titulo);
  // An empty answer means that no file was chosen; the path in the box is kept.
  if (elegido.isEmpty()) return;
  txtStr2->setText(elegido);
  // setText does not emit textEdited, so the change is reported here.
  emit modificado();
}

// Works apart from the load and save of the page: the numbering records are opened through a
// service and nothing here is marked as modified.
void PaginaEmisionDocumentos::bCorrelativo_Click() {
  Servicio<IFichasOpciones>()->RevisarFicha(IFichasOpciones::kFichaCorrelativos, 2, window());
}
