// Found before Qt's own header only by the engine libraries: every widget
// header includes this one, so a widget include in an engine file stops the
// build here. Windows, dialogs and anything else with widgets go in a ui/
// folder, whose library sits on top of the engine.
#error "Un archivo del motor no puede usar QtWidgets: la ventana va en la carpeta ui/ de su subsistema."
