// A Qt plugin of some other program: it loads, but offers no module factory.
#include <QObject>
#include <QtPlugin>

class OtraInterfaz : public QObject {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.example.OtroPrograma.Complemento/1")
};

#include "OtraInterfaz.moc"
