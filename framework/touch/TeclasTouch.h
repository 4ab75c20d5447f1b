#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <optional>

// The keys of the on-screen touch keyboard: the numeric pad and the
// alphanumeric keyboard, each key with what it shows, what it does and where
// it sits inside the keyboard's box, in twips. What a key does (its tag) is
// one character typed into the field, a braced key name ("{BACKSPACE}",
// "{ENTER}") pressed in the field, or one of the two keys the keyboard
// handles itself: "__borrar" empties the field, "__sgn" announces the sign
// key.
class TeclasTouch {
 public:
  struct Tecla {
    QString caption;
    QString tag;
    QRect twips;  // inside the keyboard's box
  };

  // A key event for the field: a Qt::Key code and the text it types.
  struct Pulsacion {
    int tecla = 0;
    QString texto;
  };

  static inline const QString kBorrar = QStringLiteral("__borrar");
  static inline const QString kSigno = QStringLiteral("__sgn");
  static inline const QString kRetroceso = QStringLiteral("{BACKSPACE}");
  static inline const QString kEnter = QStringLiteral("{ENTER}");

  // Numeric pad: 13 keys of 1035 twips with 120 between them, 3 wide and 5
  // rows high, the decimal separator as its own key.
  static constexpr int kUnidadNumerico = 1035;
  static constexpr int kEspacioNumerico = 120;
  static constexpr int kAnchoNumerico = 3345;
  static constexpr int kAltoNumerico = 5655;
  // Alphanumeric keyboard: 43 keys of 855 twips with 60 between them, 12
  // wide and 4 rows high.
  static constexpr int kUnidadAlfanumerico = 855;
  static constexpr int kEspacioAlfanumerico = 60;
  static constexpr int kAnchoAlfanumerico = 10920;
  static constexpr int kAltoAlfanumerico = 3600;
  // The dialog's own buttons, given the key look: this wide, a unit high.
  static constexpr int kAnchoBotonDialogo = 1575;

  static QList<Tecla> Numerico(const QString& sepDecimal);
  static QList<Tecla> Alfanumerico();

  // A tag of anything but one character (a braced key name, a reserved
  // tag) does not replace the field's text when it is the first key.
  static bool EsTeclaEspecial(const QString& tag);
  static bool EsReservada(const QString& tag) { return tag == kBorrar || tag == kSigno; }
  // What a typed tag sends to the field; none for reserved or unknown tags.
  static std::optional<Pulsacion> PulsacionDe(const QString& tag);

  // The sign rule a numeric field may apply to its text on the sign key: a
  // positive number that is not zero gets a leading "-"; a text that starts
  // with "-", or whose value is zero, loses every "-".
  static QString InvertirSigno(const QString& texto);
};
