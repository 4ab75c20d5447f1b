#pragma once
#include <QString>

class QWidget;
class clsDB;
class FichaRegistro;

// The keys every card shares and the help line that follows the focus: F9
// saves, F8 saves and closes, Page Down and Page Up move to the next and
// previous record, Enter moves to the next field, and the status bar shows
// the help text numbered by the focused control's "Tag".
class TeclasFicha {
 public:
  // Dynamic property holding a control's help-text number.
  static constexpr const char* kPropiedadTag = "Tag";
  // Dynamic property of a status bar: 1 shows one simple text, 0 (or none)
  // writes its first panel.
  static constexpr const char* kPropiedadEstilo = "Style";

  // KeyCode is a Qt key. Does nothing while the save button is hidden or
  // disabled, or when the field being edited does not let the focus go.
  static void FormKeyUpGuardar(FichaRegistro& ficha, int KeyCode);

  // The key after (Siguiente) or before ClaveActual in the card's table. With
  // SoloDevolver the key is returned and the card left alone; otherwise the
  // card shows that record and the result is empty. Nothing in single-record
  // mode or while adding; a beep when there is no such record.
  static QString NavegarRegistro(FichaRegistro& ficha, const QString& Tabla, const QString& Campo,
                                 const QString& ClaveActual, bool Siguiente, bool SoloDevolver = false,
                                 const QString& FiltroExtra = QString(), clsDB* db = nullptr);

  // The focused control's help text in the window's status bar "StatusBar1";
  // a control without a numeric Tag clears it.
  static void MostrarAyudaControl(QWidget* ventana);
  // The help text of a Tag: its string with every ":" and "&" removed.
  static QString TextoAyuda(const QVariant& tag);

  // Enter (KeyAscii 13) becomes a Tab to the focused control: KeyAscii 0.
  static void EnterComoTab(int& KeyAscii);
};
