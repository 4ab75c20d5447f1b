#pragma once
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

class QPushButton;

// The on-screen numeric keypad of the touch payment window. The window
// registers each control as it takes the focus; the keys type into the one
// registered with the keypad on, through that box's own key filter (so an
// amount box still refuses what it refuses). The first one-character key
// after a box registered replaces the box's text; the erase key empties it.
// The keys never take the focus, so pressing one does not make the box
// lose it.
class TecladoNumericoPos : public QWidget {
  Q_OBJECT
 public:
  // Field types: an amount box is reformatted with its mask when another
  // control registers.
  static constexpr int kTipoTexto = 0;
  static constexpr int kTipoMonto = 2;
  // The tag of the key that empties the box, of backspace and of Enter.
  static inline const QString kBorrar = QStringLiteral("__borrar");
  static inline const QString kRetroceso = QStringLiteral("__retroceso");
  static inline const QString kEntrar = QStringLiteral("__entrar");

  explicit TecladoNumericoPos(QWidget* padre = nullptr);

  // Lays out the keys and enables the keypad.
  void Preparar();
  // Makes `control` the target; true when it is newly registered, false
  // when it already was. With `encendido` false the keypad types nowhere.
  bool RegistrarFoco(QWidget* control, int tipo, bool encendido);
  // Types the key at `indice` into the target.
  void EventoPulsacion(int indice);
  // False while a key press is under way (a focus lost to the keypad).
  bool LostFocusOK() const { return !(habilitado_ && pulsando_); }

  QPushButton* Tecla(const QString& etiqueta) const;
  int Indice(const QString& etiqueta) const;
  QWidget* Destino() const { return encendido_ ? destino_.data() : nullptr; }

 private:
  std::vector<QPushButton*> teclas_;
  QStringList etiquetas_;
  QPointer<QWidget> destino_;
  int tipo_ = kTipoTexto;
  bool encendido_ = false;
  bool habilitado_ = false;
  bool primera_ = false;
  bool pulsando_ = false;
};
