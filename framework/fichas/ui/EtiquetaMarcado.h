#pragma once
#include <QLabel>
#include <QString>

// A label that can show the small page markup of the program's hints: a
// framed text block (corner radius, padding, border colour and thickness,
// text colour from the page's styles) with bold, italic and line breaks.
// With EnableMarkup off, Caption is shown as plain text.
class EtiquetaMarcado : public QLabel {
  Q_OBJECT
  Q_PROPERTY(bool EnableMarkup READ EnableMarkup WRITE setEnableMarkup)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

 public:
  explicit EtiquetaMarcado(QWidget* parent = nullptr);

  bool EnableMarkup() const { return marcado_; }
  void setEnableMarkup(bool v);
  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);

  // The markup as rich text and the frame's style sheet; false when the
  // markup cannot be read (the label then shows its text without tags).
  static bool Traducir(const QString& marcado, QString& html, QString& estilo);

 private:
  void aplicar();

  bool marcado_ = false;
  QString caption_;
};
