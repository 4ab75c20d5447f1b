#pragma once
#include <QDateTime>
#include <QList>

#include "labels/typeModoImpresionEtiquetasN.h"
#include "labels/ui/DialogoImpresionEtiquetas.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTreeWidget;

// "Imprimir Etiquetas" in native mode: how many labels, the price list, the
// printer-language label definition of the engine's nature, the label
// date, a discount, the shortest alternate code and the sizes of patterns.
// Simple-number (service) labels keep only the number of labels and the
// definition list. Its opener gives it the nature and the engine, lets it
// fill its lists and load the definitions, shows it modally and reads
// Aceptado, Formato and the controls after it hid itself.
class frmDlgEtiquetas_02 : public DialogoImpresionEtiquetas {
  Q_OBJECT

 public:
  explicit frmDlgEtiquetas_02(QWidget* parent = nullptr);
  ~frmDlgEtiquetas_02() override;

  // 0 item labels, 1 simple-number labels (which hide the price list,
  // date, discount and both boxes).
  void NaturalezaEtiqueta(qint32 naturaleza);
  qint32 NaturalezaEtiqueta() const { return naturaleza_; }

  // The price lists (first selected) and the shortest-alternate box.
  void LlenarCodigos();
  // The native definitions of the nature through the engine, listed with
  // the first one selected; true when they were loaded.
  bool CargarDefiniciones();
  // Lists the active definitions and selects one: -1 none, 0 the last
  // definition's row, n the row of definition n (none when it is
  // inactive).
  void LlenarListaPlantillas(qint32 seleccionar);
  // The selected definition's number; without a selection it says so and
  // answers false.
  bool PlantillaSeleccionada(qint32& numero);
  // The number of the selected definition; 0 (after saying so) when none.
  qint32 Formato();
  // The shortest-alternate option (item labels only), then the check of a
  // selected definition.
  bool ValidarYGuardarOpciones();

  // The definitions as loaded: entry 0 stays empty.
  const QList<typeModoImpresionEtiquetasN>& Definiciones() const { return definiciones_; }
  // The label date: the day chosen at the time of day the dialog opened.
  QDateTime FechaElegida() const;

  QLabel* lbl3 = nullptr;
  QTreeWidget* lvPlantillas = nullptr;
  QLabel* Label1 = nullptr;
  QDateEdit* DTPicker1 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* txtPorcentaje = nullptr;

 protected:
  bool ValidarAntesDeAceptar() override { return ValidarYGuardarOpciones(); }
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  qint32 naturaleza_ = 0;
  QList<typeModoImpresionEtiquetasN> definiciones_;
  QDateTime abierta_;
};
