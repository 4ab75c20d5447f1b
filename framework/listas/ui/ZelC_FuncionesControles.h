#pragma once
#include <QString>
#include <QtGlobal>

class QComboBox;
class QWidget;

// The utilities every window calls on its combo and list boxes: copying a
// combo, finding and selecting an entry by text or by item data, Enter as
// Tab, holding off input, and a validation warning that puts the focus on
// the control at fault. A control is a QComboBox or a QListWidget; the item
// data of an entry is its Qt::UserRole value. Adding or selecting never
// raises an error to the caller: what cannot be done is left undone.
class ZelC_FuncionesControles {
 public:
  static constexpr const char* kTituloErrorValidacion = "Error de validación";

  // Copies every entry of Origen, with its item data, to the end of Destino
  // (emptied first unless Agregar).
  static void CopiarCombo(QComboBox* Origen, QComboBox* Destino, bool Agregar);
  // Finds the first entry equal to the text, case ignored. Found: selected
  // when Seleccionar; true. Not found: added when Agregar (and then
  // selected when Seleccionar); false. An empty control only takes the text
  // when both Agregar and Seleccionar.
  static bool SeleccionarTextoCombo(QWidget* C, const QString& Texto, bool Seleccionar, bool Agregar);
  // The first entry whose item data equals the value; selected when asked.
  static bool SeleccionarPorItemData(QWidget* C, qint32 Valor, bool Seleccionar);
  // The same with a number written as text; a text that is not a number
  // finds nothing.
  static bool SeleccionarPorItemData2(QWidget* C, const QString& Valor, bool Seleccionar);
  // Enter (13) becomes nothing (0) and moves the focus to the next control
  // of the window, as Tab would; other keys pass. Control is the one the key
  // came from (the focused one when null).
  static void EnterComoTab(int& KeyAscii, QWidget* Control = nullptr);
  // The same from a window's event filter: true when the event was a plain
  // Enter on objeto and the focus moved on (the filter then eats it).
  static bool EnterComoTabEnEvento(QObject* objeto, QEvent* evento);
  // Holds off (true) or gives back (false) the input of the whole
  // application; a second hold without a release in between changes
  // nothing. The application's input is never held past its end. Work that
  // must give the input back whatever happens uses GuardiaBloqueoEntrada.
  static void BloquearEntrada(bool Bloquear);
  // Focus to the control (when it can take it), then the message as an
  // exclamation box titled "Error de validación".
  static void ErrorValidacion(QWidget* C, const QString& Mensaje);

  // The selected entry as the card framework counts it: -1 when nothing is
  // selected, and also when an editable combo shows a text other than its
  // selected entry's (the user typed over it).
  static int IndiceSeleccionado(const QComboBox* C);
};
